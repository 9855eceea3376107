#!/usr/bin/env python3
"""Runs the end-to-end scenarios: each on a fresh fixture machine under Wine,
read and answered by the UI driver. Ends with "e2e: N passed, M failed".

    run_e2e.py [WORD...]    only the scenarios whose names contain a WORD
"""
import json
import shutil
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from rig import display, driver, machine, wine  # noqa: E402
from rig.paths import BUILD, LINKPREP_EXE, UIDRIVER_EXE  # noqa: E402
from scenarios import SCENARIOS, Scenario  # noqa: E402

OUT = BUILD / "e2e"
SCREENSHOTS = OUT / "screenshots"
UNEXPECTED_BOX_FIELDS = ("title", "text", "buttons", "icon", "default")


def seen(box: dict, expected) -> dict:
    """What the driver reported, in the expectation's terms and fields."""
    shown = dict(box)
    shown["buttons"] = [button["name"] or button["caption"] for button in box["buttons"]]
    shown["captions"] = [button["caption"] for button in box["buttons"]]
    return {name: shown[name] for name in expected}


def slug(name: str) -> str:
    return "".join(c if c.isalnum() else "-" for c in name.lower()).strip("-")


def differences(scenario: Scenario, run: driver.DriverRun) -> list[str]:
    found = []
    found += [f"driver: {problem}" for problem in run.problems]
    boxes = [seen(box, expected) for box, expected in zip(run.boxes, scenario.boxes)]
    boxes += [seen(box, UNEXPECTED_BOX_FIELDS) for box in run.boxes[len(scenario.boxes):]]
    if boxes != scenario.boxes:
        found.append("boxes differ\n  expected: " +
                     "\n            ".join(json.dumps(b, ensure_ascii=False)
                                           for b in scenario.boxes) +
                     "\n  shown:    " +
                     "\n            ".join(json.dumps(b, ensure_ascii=False) for b in boxes))
    if run.timed_out:
        found.append("the program did not end within the timeout")
    elif run.exit_code is None:
        found.append("the driver reported no end of the program")
    elif scenario.exit_code is not None and run.exit_code != scenario.exit_code:
        found.append(f"exit code {run.exit_code}, expected {scenario.exit_code}")
    for name in scenario.screenshots:
        if name in run.screenshots:
            shutil.copy2(run.screenshots[name], SCREENSHOTS / f"{name}.png")
        else:
            found.append(f"no screenshot {name}")
    return found


def run_scenario(scenario: Scenario, screen: str) -> list[str]:
    if scenario.program == machine.PROGRAM_EXE and not LINKPREP_EXE.exists():
        return [f"{LINKPREP_EXE} is not built"]
    run_dir = OUT / "runs" / slug(scenario.name)
    description = machine.parse(scenario.machine)
    prefix = machine.build(description, OUT / "machines" / slug(scenario.name), screen)
    try:
        run = driver.run(prefix, scenario.program, scenario.args, scenario.script, run_dir)
    finally:
        prefix.stop_server()
    found = differences(scenario, run)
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
