"""The figures: each program run side by side with its floor, round after
round on one warm machine, and what the runs left on the machine looked at
after each run, so that a figure never quietly measures something else."""
import statistics
from collections import Counter
from dataclasses import dataclass, field
from typing import Callable

from rig.wine import Prefix

from . import measure, programs
from .bench_machine import Profiles, place_plugin, placed_template, plugin_folder


@dataclass
class Case:
    key: str
    label: str
    args: list[str]  # the Windows program and its arguments
    floor: str | None = None  # the key of the case it is compared with
    visible: bool = False  # timed until its first visible window, not to its end
    before: Callable[[], None] | None = None  # untimed, before each run
    check: Callable[[measure.Run], str | None] | None = None  # untimed, after each run
    runs: list[measure.Run] = field(default_factory=list)

    def milliseconds(self) -> list[float]:
        return [run.milliseconds for run in self.runs if run.milliseconds is not None]


@dataclass
class Group:
    title: str
    # Cases run back to back in this order: a removal after its installation.
    units: list[list[Case]]

    def cases(self) -> list[Case]:
        return [case for unit in self.units for case in unit]


class Bench:
    def __init__(self, prefix: Prefix, language: str):
        self.prefix = prefix
        self.language = language
        self.cases: dict[str, Case] = {}
        self.groups: list[Group] = []
        self.warnings: Counter = Counter()
        self.peaks: dict[str, list[int]] = {}

    def add(self, case: Case) -> Case:
        self.cases[case.key] = case
        return case

    def run_once(self, case: Case) -> measure.Run:
        if case.before:
            case.before()
        if case.visible:
            run = measure.until_visible(self.prefix, case.args)
        else:
            run = measure.timed(self.prefix, case.args)
        if run.milliseconds is None:
            self.warnings[f"{case.label}: no figure (exit {run.code}, {run.output.strip()!r})"] += 1
        elif case.check and (problem := case.check(run)):
            self.warnings[f"{case.label}: {problem}"] += 1
        return run

    def run_group(self, group: Group, rounds: int) -> None:
        """One untimed warm-up of every case, then the rounds; the order of
        the units turns each round, so that no program always runs first."""
        self.groups.append(group)
        for unit in group.units:
            for case in unit:
                self.run_once(case)
        for number in range(rounds):
            shift = number % len(group.units)
            for unit in group.units[shift:] + group.units[:shift]:
                for case in unit:
                    case.runs.append(self.run_once(case))


def exit_code(expected: int, then: Callable[[], str | None] | None = None):
    def check(run: measure.Run) -> str | None:
        if run.code != expected:
            return f"exit code {run.code}, not {expected}"
        return then() if then else None
    return check


def template_placed(prefix: Prefix, wanted: bool) -> Callable[[], str | None]:
    def check() -> str | None:
        if placed_template(prefix).exists() != wanted:
            return "the template is " + ("missing" if wanted else "still") + " in Word's Startup folder"
        return None
    return check


def plugin_removed(prefix: Prefix) -> Callable[[], str | None]:
    def check() -> str | None:
        return "the plug-in folder is still there" if plugin_folder(prefix).exists() else None
    return check


MESSAGE_BOX_CLASS = "#32770"


def shows_no_box(run: measure.Run) -> str | None:
    return "a message box was shown, not the dialog" if run.output == MESSAGE_BOX_CLASS else None


def silent_group(bench: Bench) -> Group:
    p = bench.prefix
    on = programs.on_machine
    empty = bench.add(Case("empty", "empty Win32 program", [on(programs.EMPTY)],
                           check=exit_code(0)))
    hidden = bench.add(Case("hidden", "one hidden window made and destroyed",
                            [on(programs.HIDDEN_WINDOW)], floor="empty", check=exit_code(0)))
    floor_install = bench.add(Case(
        "floor-W", "floor of -W: running check, copy, record",
        [on(programs.SILENT_WORD)], floor="empty", check=exit_code(0, template_placed(p, True))))
    floor_remove = bench.add(Case(
        "floor-U-W", "floor of U -W: running check, delete, record",
        [on(programs.SILENT_WORD), "U"], floor="empty",
        check=exit_code(0, template_placed(p, False))))
    install = bench.add(Case("linkprep-W", "linkprep.exe -W", [programs.LINKPREP, "-W"],
                             floor="floor-W", check=exit_code(0, template_placed(p, True))))
    remove = bench.add(Case("linkprep-U-W", "linkprep.exe U -W", [programs.LINKPREP, "U", "-W"],
                            floor="floor-U-W", check=exit_code(0, template_placed(p, False))))
    floor_plugin = bench.add(Case(
        "floor-U-AR", "floor of U -AR: plug-in folder deleted, record",
        [on(programs.PLUGIN_REMOVAL)], floor="empty", before=lambda: place_plugin(p),
        check=exit_code(0, plugin_removed(p))))
    remove_plugin = bench.add(Case(
        "linkprep-U-AR", "linkprep.exe U -AR", [programs.LINKPREP, "U", "-AR"],
        floor="floor-U-AR", before=lambda: place_plugin(p),
        check=exit_code(0, plugin_removed(p))))
    return Group("silent runs, whole process",
                 [[install, remove], [floor_install, floor_remove], [remove_plugin],
                  [floor_plugin], [empty], [hidden]])


def dialog_group(bench: Bench) -> Group:
    floor = bench.add(Case(
        "floor-dialog", "floor of the dialog: its controls shown",
        [programs.on_machine(programs.DIALOG_CONTROLS), bench.language], visible=True))
    dialog = bench.add(Case("linkprep-dialog", "linkprep.exe, the dialog",
                            [programs.LINKPREP], floor="floor-dialog", visible=True,
                            check=shows_no_box))
    return Group("the dialog, from start until its window is visible", [[dialog], [floor]])


def sweep_group(bench: Bench, profiles: Profiles, count: int) -> Group:
    profiles.grow_to(count)

    def finds_every_template(run: measure.Run) -> str | None:
        present = profiles.templates_present()
        return None if run.code == present else f"found {run.code} templates of {present}"

    loop = bench.add(Case(f"sweep-{count}", f"bare loop, {count:,} profiles",
                          [programs.on_machine(programs.PROFILE_SWEEP)],
                          before=profiles.reseed, check=finds_every_template))
    remove_all = bench.add(Case(f"linkprep-U-All-{count}", f"linkprep.exe U-All, {count:,} profiles",
                                [programs.LINKPREP, "U-All"], floor=f"sweep-{count}",
                                before=profiles.reseed, check=exit_code(0)))
    return Group(f"U-All against the bare loop, {count:,} profiles", [[remove_all], [loop]])


MEMORY_ROUNDS = 5


def measure_peaks(bench: Bench) -> None:
    """Peak memory of -W, of its floor and of the empty program, in runs of
    their own: the timed runs are not slowed by the measuring."""
    cases = [bench.cases[key] for key in ("linkprep-W", "floor-W", "empty")]
    resets = {"linkprep-W": bench.cases["linkprep-U-W"], "floor-W": bench.cases["floor-U-W"]}
    for _ in range(MEMORY_ROUNDS):
        for case in cases:
            peak = measure.peak_kib(bench.prefix, case.args)
            if peak is not None:
                bench.peaks.setdefault(case.key, []).append(peak)
            if case.key in resets:
                measure.timed(bench.prefix, resets[case.key].args)


def run_all(bench: Bench, rounds: int, profile_counts: list[int]) -> None:
    bench.run_group(silent_group(bench), rounds)
    measure_peaks(bench)
    bench.run_group(dialog_group(bench), rounds)
    profiles = Profiles(bench.prefix)
    for count in sorted(profile_counts):
        bench.run_group(sweep_group(bench, profiles, count), rounds)


def ratio(case: Case, floor: Case) -> float | None:
    """The median of the ratios of runs made in the same round."""
    pairs = [(a.milliseconds, b.milliseconds) for a, b in zip(case.runs, floor.runs)
             if a.milliseconds is not None and b.milliseconds]
    return statistics.median(a / b for a, b in pairs) if pairs else None
