"""Judges one run: what the driver reported against what the run expects,
then the machine's files and registry values afterwards."""
import json
import shutil
from pathlib import Path

from rig import driver, machine_state, snapshot
from rig.wine import Prefix
from scenario import Run

# What is shown of a report that no expectation asked for.
UNEXPECTED_FIELDS = {
    "box": ("title", "text", "buttons", "icon", "default"),
    "dialog": ("class", "title"),
    "ran": ("code", "milliseconds"),
}


def _in_expected_terms(event: dict, fields) -> dict:
    """The report in the expectation's terms, cut to the fields it names:
    buttons by standard name, controls without their ids."""
    shown = dict(event)
    if event["event"] == "box":
        shown["buttons"] = [button["name"] or button["caption"] for button in event["buttons"]]
        shown["captions"] = [button["caption"] for button in event["buttons"]]
    if event["event"] == "dialog":
        shown["controls"] = [{name: value for name, value in control.items() if name != "id"}
                             for control in event["controls"]]
    return {name: shown.get(name) for name in fields}


def _text(value) -> str:
    if isinstance(value, bytes):
        return repr(value)
    return json.dumps(value, ensure_ascii=False)


def _field_differences(where: str, expected, shown) -> list[str]:
    """Each place where shown differs from expected, down to list items and fields."""
    if isinstance(expected, dict) and isinstance(shown, dict) and expected.keys() == shown.keys():
        return [line for name in expected
                for line in _field_differences(f"{where}.{name}", expected[name], shown[name])]
    if isinstance(expected, list) and isinstance(shown, list) and len(expected) == len(shown):
        return [line for i, (e, s) in enumerate(zip(expected, shown))
                for line in _field_differences(f"{where}[{i}]", e, s)]
    if expected == shown:
        return []
    return [f"{where}: expected {_text(expected)}\n    shown    {_text(shown)}"]


def _reports_differences(kind: str, expected: list[dict], events: list[dict]) -> list[str]:
    reported = [event for event in events if event["event"] == kind]
    found = []
    for i, event in enumerate(reported):
        wanted = expected[i] if i < len(expected) else UNEXPECTED_FIELDS[kind]
        shown = _in_expected_terms(event, wanted)
        if i >= len(expected):
            found.append(f"unexpected {kind}: {_text(shown)}")
        else:
            found += _field_differences(f"{kind} {i + 1}", wanted, shown)
    found += [f"missing {kind}: {_text(wanted)}" for wanted in expected[len(reported):]]
    return found


def _end_differences(run: Run, report: driver.DriverRun) -> list[str]:
    if report.timed_out:
        return ["the program did not end within the timeout"]
    if report.exit_code is None:
        return ["the driver reported no end of the program"]
    if run.exit_code is not None and report.exit_code != run.exit_code:
        return [f"exit code {report.exit_code}, expected {run.exit_code}"]
    return []


def report_differences(run: Run, report: driver.DriverRun, screenshots: Path) -> list[str]:
    found = [f"driver: {problem}" for problem in report.problems]
    found += _reports_differences("box", run.boxes, report.events)
    found += _reports_differences("dialog", run.dialogs, report.events)
    found += _reports_differences("ran", run.second_copies, report.events)
    found += _end_differences(run, report)
    if run.console_text is not None and report.console != run.console_text:
        found.append(f"console: expected {_text(run.console_text)}\n"
                     f"    shown    {_text(report.console)}")
    for name in run.screenshots:
        if name in report.screenshots:
            shutil.copy2(report.screenshots[name], screenshots / f"{name}.png")
        else:
            found.append(f"no screenshot {name}")
    return found


def state_differences(run: Run, prefix: Prefix) -> list[str]:
    found = []
    for path, expected in run.files.items():
        read = machine_state.file_bytes if isinstance(expected, bytes) else machine_state.file_text
        now = read(prefix, path)
        if now != expected:
            found.append(f"file {path}: {_text(now)}, expected {_text(expected)}")
    for path, texts in run.files_holding.items():
        now = machine_state.file_text(prefix, path)
        missing = [text for text in texts if now is None or text not in now]
        if missing:
            found.append(f"file {path} lacks {_text(missing)}; it holds {_text(now)}")
    keys = {key: machine_state.registry_values(prefix, key) for key, _ in run.registry}
    for (key, name), expected in run.registry.items():
        now = (keys[key] or {}).get(name)
        if now != expected:
            found.append(f"registry {key} \"{name}\": {_text(now)}, expected {_text(expected)}")
    if run.check:
        found += run.check(prefix)
    return found


def machine_differences(run: Run, before: snapshot.Snapshot | None,
                        after: snapshot.Snapshot) -> list[str]:
    """What the run changed on the whole machine against what it was to
    change, then what the machine checks find."""
    found = []
    if run.changes is not None and before is not None:
        found += snapshot.differences(run.changes, snapshot.changes(before, after))
    for check in run.machine_checks:
        found += check(after)
    return found
