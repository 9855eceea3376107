"""tools/bench --trace: where the time of a run goes. Each subject runs
several times with Wine's timestamped trace of DLL loads, DLL start-up and
the program's own calls of interest (relayed), and untraced as often for
comparison; the steps of a representative run are printed with the median
of each step over the runs. Raw traces stay in the output folder."""
import statistics
import time
from dataclasses import dataclass
from pathlib import Path, PureWindowsPath

from rig.wine import Prefix

from . import measure, programs, trace_log

CHANNELS = "+timestamp,+pid,+loaddll,+relay"


@dataclass
class Subject:
    name: str
    args: list[str]
    reset: list[str] | None = None  # untraced, before each run: the machine as before
    visible: bool = False  # until its first visible window


def subjects(language: str) -> list[Subject]:
    on = programs.on_machine
    return [
        Subject("linkprep.exe -W", [programs.LINKPREP, "-W"], [programs.LINKPREP, "U", "-W"]),
        Subject("floor of -W", [on(programs.SILENT_WORD)],
                [on(programs.SILENT_WORD), "U"]),
        Subject("empty Win32 program", [on(programs.EMPTY)]),
        Subject("linkprep.exe, the dialog until visible", [programs.LINKPREP], visible=True),
        Subject("floor of the dialog until visible",
                [on(programs.DIALOG_CONTROLS), language], visible=True),
    ]


def relay_settings() -> str:
    callers = [PureWindowsPath(programs.LINKPREP).name] + [
        name for name in programs.ALL if name != programs.KEEP_WARM]
    return (f"Windows Registry Editor Version 5.00\r\n\r\n"
            f"[HKEY_CURRENT_USER\\Software\\Wine\\Debug]\r\n"
            f"\"RelayInclude\"=\"{trace_log.relay_include()}\"\r\n"
            f"\"RelayFromInclude\"=\"{';'.join(callers)}\"\r\n")


def _clock() -> float:
    # The clock of Wine's timestamps.
    return time.clock_gettime(time.CLOCK_MONOTONIC_RAW)


def traced_run(prefix: Prefix, subject: Subject, log_path: Path) -> list[trace_log.Span] | None:
    env = prefix.env()
    env["WINEDEBUG"] = CHANNELS
    command = ([programs.on_machine(programs.VISIBLE_AFTER), *subject.args] if subject.visible
               else subject.args)
    with open(log_path, "wb") as log:
        launched = _clock()
        process = measure.launch(prefix, command, env=env, stderr=log)
        measure.reap(process)
        reaped = _clock()
    processes = trace_log.read(log_path)
    target = trace_log.process_of(processes, PureWindowsPath(subject.args[0]).name)
    if target is None:
        return None
    if subject.visible:
        timer = trace_log.process_of(processes, programs.VISIBLE_AFTER)
        start = next((call.start for call in timer.calls if call.function == "CreateProcessW"),
                     None) if timer else None
        return trace_log.timeline(target, start, None, until_visible=True)
    return trace_log.timeline(target, launched, reaped)


def untraced_run(prefix: Prefix, subject: Subject) -> float | None:
    if subject.visible:
        return measure.until_visible(prefix, subject.args).milliseconds
    return measure.timed(prefix, subject.args).milliseconds


def _reset(prefix: Prefix, subject: Subject) -> None:
    if subject.reset:
        measure.timed(prefix, subject.reset)


def _keyed(spans: list[trace_log.Span]) -> dict[tuple[str, int], float]:
    """Each step's milliseconds by its label and its occurrence."""
    seen: dict[str, int] = {}
    keyed = {}
    for span in spans:
        seen[span.label] = seen.get(span.label, 0) + 1
        keyed[(span.label, seen[span.label])] = span.milliseconds
    return keyed


# Where a step's time goes, by the start of its label.
CATEGORIES = [
    ("Wine starts the process", ("Wine starts",)),
    ("maps the imported DLLs", ("maps the",)),
    ("starts the DLLs", ("starts ",)),
    ("C runtime start-up", ("C runtime",)),
    ("COM", ("CoInitializeEx", "CoUninitialize", "CLSIDFromProgID", "GetActiveObject",
             "CoCreateInstance")),
    ("windows (made, shown, destroyed)", ("CreateWindowExW", "DestroyWindow", "ShowWindow",
                                          "SetWindowPos", "RegisterClassExW", "CreateFontW",
                                          "InitCommonControlsEx", "SetPropW")),
    ("component library", ("LoadLibrary",)),
    ("own work and unlisted calls", ("own work",)),
    ("the process ends", ("the process ends",)),
]
OTHER = "other listed calls"


def _category(label: str) -> str:
    return next((name for name, starts in CATEGORIES if label.startswith(starts)), OTHER)


def _by_category(spans: list[trace_log.Span]) -> dict[str, float]:
    sums: dict[str, float] = {}
    for span in spans:
        sums[_category(span.label)] = sums.get(_category(span.label), 0.0) + span.milliseconds
    return sums


def categories(chosen: list[Subject], traced: list[list[list[trace_log.Span]]]) -> list[str]:
    """Each subject's medians by category, side by side."""
    names = [name for name, _ in CATEGORIES] + [OTHER]
    lines = ["where the time goes (median ms of the traced runs)",
             "| | " + " | ".join(subject.name for subject in chosen) + " |",
             "| --- |" + " ---: |" * len(chosen)]
    for name in names + ["total"]:
        cells = []
        for runs in traced:
            values = [_total(spans) if name == "total" else _by_category(spans).get(name, 0.0)
                      for spans in runs]
            cells.append(_median(values))
        lines.append(f"| {name} | " + " | ".join(cells) + " |")
    return lines


def _total(spans: list[trace_log.Span]) -> float:
    return (spans[-1].end - spans[0].start) * 1000


def _median(values: list[float]) -> str:
    return f"{statistics.median(values):.1f}" if values else "—"


def summary(subject: Subject, traced: list[list[trace_log.Span]], untraced: list[float]) -> list[str]:
    if not traced:
        return [f"{subject.name}: no trace of the program (see the raw traces)"]
    by_total = sorted(traced, key=_total)
    representative = by_total[len(by_total) // 2]
    keyed = [_keyed(spans) for spans in traced]
    lines = [f"{subject.name}: {len(traced)} traced runs, {_median([_total(s) for s in traced])} ms "
             f"traced (median), {_median(untraced)} ms untraced",
             "| at ms | took ms | median ms | step |", "| ---: | ---: | ---: | --- |"]
    origin = representative[0].start
    seen: dict[str, int] = {}
    for span in representative:
        seen[span.label] = seen.get(span.label, 0) + 1
        key = (span.label, seen[span.label])
        medians = [k[key] for k in keyed if key in k]
        lines.append(f"| {(span.start - origin) * 1000:.1f} | {span.milliseconds:.1f} | "
                     f"{_median(medians)} | {span.label} |")
    return lines


def run(prefix: Prefix, language: str, runs: int, out: Path) -> list[str]:
    out.mkdir(parents=True, exist_ok=True)
    for old in out.glob("*.log"):
        old.unlink()
    prefix.import_registry(relay_settings())
    chosen = subjects(language)
    traced: list[list[list[trace_log.Span]]] = [[] for _ in chosen]
    untraced: list[list[float]] = [[] for _ in chosen]
    for subject in chosen:  # warm
        _reset(prefix, subject)
        untraced_run(prefix, subject)
    # Round after round, so that a machine busy for a while weighs on every subject alike.
    for attempt in range(1, runs + 1):
        for number, subject in enumerate(chosen):
            _reset(prefix, subject)
            spans = traced_run(prefix, subject, out / f"{number + 1}-{attempt}.log")
            if spans:
                traced[number].append(spans)
            _reset(prefix, subject)
            if (figure := untraced_run(prefix, subject)) is not None:
                untraced[number].append(figure)
    lines = [f"trace: {CHANNELS}, relayed calls of the programs themselves; "
             f"raw traces in {out}", "the relay slows a traced run: compare steps, "
             "and the untraced figure for the whole", ""]
    for number, subject in enumerate(chosen):
        lines += summary(subject, traced[number], untraced[number]) + [""]
    return lines + categories(chosen, traced)
