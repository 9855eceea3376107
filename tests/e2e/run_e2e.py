#!/usr/bin/env python3
"""Runs the end-to-end scenarios: each on a fresh fixture machine under Wine,
its programs read and worked by the UI driver. Ends with "e2e: N passed, M failed".

    run_e2e.py [WORD...]    only the scenarios whose names contain a WORD
"""
import contextlib
import shutil
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from rig import display, driver, machine, snapshot, wine  # noqa: E402
from rig.driver import MARGIN_SECONDS  # noqa: E402
from rig.paths import BUILD, LINKPREP_EXE, UIDRIVER_EXE  # noqa: E402
from judge import machine_differences, report_differences, state_differences  # noqa: E402
from scenario import TIME_LIMIT_SECONDS, Command, Scenario, Watcher  # noqa: E402
from scenarios import SCENARIOS  # noqa: E402

OUT = BUILD / "e2e"
SCREENSHOTS = OUT / "screenshots"
# A stand-in's command may wait a whole time limit for what it waits for, and Wine's start on top.
STAND_IN_PATIENCE_SECONDS = TIME_LIMIT_SECONDS + MARGIN_SECONDS


def slug(name: str) -> str:
    return "".join(c if c.isalnum() else "-" for c in name.lower()).strip("-")


def run_commands(prefix: wine.Prefix, commands: list[Command]) -> list[str]:
    found = []
    for command in commands:
        if command.background:
            prefix.start(command.args)
            continue
        code = prefix.run(command.args, timeout=STAND_IN_PATIENCE_SECONDS)
        if code != 0:
            found.append(f"{' '.join(map(str, command.args))} ended with {code}")
    return found


@contextlib.contextmanager
def watching(prefix: wine.Prefix, watchers: list[Watcher]):
    """The watchers running, each ready, while the body runs; afterwards
    what each printed, for a run that found something wrong."""
    started, said = [], []
    try:
        for watcher in watchers:
            process = subprocess.Popen(watcher.command(prefix), stdout=subprocess.PIPE,
                                       stderr=subprocess.STDOUT, text=True)
            started.append(process)
            if process.stdout.readline().strip() != "watching":
                raise RuntimeError(f"watcher {watcher.command(prefix)} is not watching")
        yield said
    finally:
        for process in started:
            if process.poll() is None:
                process.terminate()
            output, _ = process.communicate(timeout=STAND_IN_PATIENCE_SECONDS)
            said.append(f"watcher said: {output.strip()!r} (exit {process.returncode})")


def run_on(prefix: wine.Prefix, scenario: Scenario, run_dir: Path) -> list[str]:
    found = run_commands(prefix, scenario.before)
    if found:
        return found
    # The machine as the last run left it, while nothing else has changed it:
    # a snapshot costs seconds, mostly for the registry's export.
    left: snapshot.Snapshot | None = None
    for number, run in enumerate(scenario.runs, 1):
        shown = run.line if run.line is not None else ' '.join(run.args)
        where = f"run {number} ({shown or 'no arguments'}): "
        if run.before:
            left = None
            commands_found = run_commands(prefix, run.before)
            if commands_found:
                return found + [where + line for line in commands_found]
        before = (left or snapshot.take(prefix)) if run.changes is not None else None
        with watching(prefix, run.watchers) as watchers_said:
            report = driver.run(prefix, run.program, run.args, run.script, run_dir / str(number),
                                timeout=run.timeout, line=run.line, start_in=run.start_in,
                                console=run.console)
        found_before = len(found)
        found += [where + line for line in report_differences(run, report, SCREENSHOTS)]
        found += [where + line for line in state_differences(run, prefix)]
        left = None
        if run.changes is not None or run.machine_checks:
            left = snapshot.take(prefix)
            found += [where + line for line in machine_differences(run, before, left)]
        if len(found) > found_before:
            found += [where + line for line in watchers_said]
    return found + run_commands(prefix, scenario.after)


def run_scenario(scenario: Scenario, screen: str) -> list[str]:
    uses_linkprep = any(run.program == machine.PROGRAM_EXE for run in scenario.runs)
    if uses_linkprep and not LINKPREP_EXE.exists():
        return [f"{LINKPREP_EXE} is not built"]
    description = machine.parse(scenario.machine)
    prefix = machine.build(description, OUT / "machines" / slug(scenario.name), screen,
                           window_manager=False)
    try:
        found = run_on(prefix, scenario, OUT / "runs" / slug(scenario.name))
    finally:
        prefix.stop_server()
    if not found:
        shutil.rmtree(prefix.path)
    return found


def main(words: list[str]) -> int:
    chosen = [s for s in SCENARIOS if not words or any(w in s.name for w in words)]
    if not UIDRIVER_EXE.exists():
        print(f"e2e: {UIDRIVER_EXE} is not built")
        print(f"e2e: 0 passed, {len(chosen)} failed")
        return 1
    SCREENSHOTS.mkdir(parents=True, exist_ok=True)
    passed = failed = 0
    with wine.locked(OUT / "run.lock"), display.xvfb() as screen:
        for scenario in chosen:
            started = time.monotonic()
            try:
                found = run_scenario(scenario, screen)
            except Exception as error:  # a broken rig fails the scenario, not the run
                found = [f"{type(error).__name__}: {error}"]
            took = f"{time.monotonic() - started:.1f}s"
            if found:
                failed += 1
                print(f"FAIL {scenario.name} ({took})")
                for line in found:
                    print("  " + line)
            else:
                passed += 1
                print(f"ok   {scenario.name} ({took})")
            sys.stdout.flush()
    print(f"screenshots: {SCREENSHOTS}")
    print(f"e2e: {passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
