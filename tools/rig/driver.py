"""Runs a program on a machine under the UI driver and reads its report."""
import json
import subprocess
from dataclasses import dataclass, field
from pathlib import Path

from .paths import UIDRIVER_EXE, windows_path
from .wine import Prefix

# Wine's own start-up and the driver's last poll, on top of the driver's timeout.
MARGIN_SECONDS = 30


@dataclass
class DriverRun:
    events: list[dict]
    screenshots: dict[str, Path] = field(default_factory=dict)

    @property
    def boxes(self) -> list[dict]:
        return [event for event in self.events if event["event"] == "box"]

    @property
    def exit_code(self) -> int | None:
        """The program's exit code, None when it did not end by itself."""
        for event in self.events:
            if event["event"] == "exit":
                return event.get("code")
        return None

    @property
    def timed_out(self) -> bool:
        return any(event["event"] == "timeout" for event in self.events)

    @property
    def console(self) -> str | None:
        """What the program's own console showed, when the driver gave it one."""
        for event in self.events:
            if event["event"] == "console":
                return event["text"]
        return None

    @property
    def problems(self) -> list[str]:
        return [event["detail"] for event in self.events if event["event"] == "error"]


def run(prefix: Prefix, program: str, args: list[str], script: list[str], out_dir: Path,
        timeout: int = 30, line: str | None = None, start_in: str | None = None,
        console: str | None = None) -> DriverRun:
    """Starts program (a Windows path) with args, or with line as its
    arguments exactly as typed, in the folder start_in (else where the driver
    runs); console "own": in a console of its own, as typed at a prompt,
    whose text is reported; "none": with none, as Explorer starts it. The
    driver answers each box with the script's steps; screenshots become PNGs
    in out_dir."""
    out_dir.mkdir(parents=True, exist_ok=True)
    report = out_dir / "driver.jsonl"
    report.unlink(missing_ok=True)
    command = [UIDRIVER_EXE, "--out", windows_path(report), "--shots", windows_path(out_dir),
               "--timeout", str(timeout), "--script", ",".join(script),
               *(["--in", start_in] if start_in else []),
               *(["--console", console] if console else []),
               *(["--run-line", program, line] if line is not None else ["--run", program, *args])]
    try:
        prefix.run(command, timeout=timeout + MARGIN_SECONDS)
    except subprocess.TimeoutExpired:
        pass  # what the report holds so far still tells what happened
    events = []
    if report.exists():
        events = [json.loads(line) for line in report.read_text(encoding="utf-8").splitlines()
                  if line.strip()]
    result = DriverRun(events)
    for event in events:
        if event["event"] == "screenshot":
            bmp = out_dir / (event["name"] + ".bmp")
            png = bmp.with_suffix(".png")
            subprocess.run(["convert", str(bmp), str(png)], check=True)
            bmp.unlink()
            result.screenshots[event["name"]] = png
    return result
