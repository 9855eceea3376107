"""Prepares a demo machine and runs linkprep.exe on it under the UI driver.

    demo.py [--english] [LINKPREP ARGUMENTS...]

The machine is a Japanese Windows with every application the program
serves, newly installed: Word, Excel and PowerPoint 2003, Acrobat 7,
Reader 7 and PELIX 2002, and the product with its component for each; the
program's texts are Japanese, or English with --english. Without arguments
(or with A) the set-up dialog opens twice: first to set everything up, then,
with every application ticked by the survey, to take everything away again.
On $DISPLAY when set you work it yourself; otherwise, on a fresh Xvfb, the
first time every usable box is ticked and OK pressed, the second time every
box is cleared and OK pressed, and each message box is answered with its
default button. Other arguments run the command line once, its boxes
answered the same way. Every window is pictured under build/demo/, and a
table shows each trace the program leaves, before and after each run.
"""
import os
import sys
import time
from dataclasses import dataclass, field

from . import demo_changes, display, driver, machine, wine
from .paths import BUILD, LINKPREP_EXE, OFFICESTUB_EXE

OUT = BUILD / "demo"
# Enough to look around on a real screen; on Xvfb the script does the work.
TIMEOUT_ON_SCREEN = 600
TIMEOUT_ON_XVFB = 60
MAX_BOXES = 20
# The Office stand-in plays the applications that the program drives by automation.
AUTOMATED = ("Word", "Excel")


@dataclass
class Round:
    """One run of the program: its name in the table and on its pictures,
    its arguments, and what the driver does on Xvfb before the boxes."""
    name: str
    args: list[str]
    steps: list[str] = field(default_factory=list)

    def script(self) -> list[str]:
        boxes = []
        for number in range(1, MAX_BOXES + 1):
            boxes += [f"screenshot:{self.name}-box-{number}", "click:default"]
        return self.steps + boxes


def rounds(args: list[str]) -> list[Round]:
    if args not in ([], ["A"]):
        return [Round("after", args)]
    return [Round("set-up", args, ["screenshot:set-up-dialog", "tick-all",
                                   "screenshot:set-up-dialog-ticked", "click:OK"]),
            Round("removal", args, ["screenshot:removal-dialog", "untick-all",
                                    "screenshot:removal-dialog-cleared", "click:OK"])]


def describe(event: dict) -> str:
    kind = event["event"]
    if kind == "box":
        buttons = " ".join(f"[{b['caption']}]" for b in event["buttons"])
        text = event["text"].replace("\r\n", "\n    ").replace("\r", "\n    ")
        return (f"box \"{event['title']}\" ({event['icon']}, default {event['default']})\n"
                f"    {text}\n    {buttons}")
    if kind == "dialog":
        shown = [c for c in event["controls"] if c["visible"]]
        boxes = " ".join(f"[{'x' if c['ticked'] else ' '}] {c['caption']}"
                         for c in shown if "ticked" in c)
        return f"dialog \"{event['title']}\": {boxes}"
    if kind == "exit":
        return f"linkprep.exe ended with exit code {event.get('code')}"
    if kind == "timeout":
        return (f"linkprep.exe still ran after {event['seconds']} s (a dialog waits for "
                f"its user) and was ended")
    if kind == "screenshot":
        return f"pictured as {event['name']}.png"
    if kind == "unanswered":
        return "waits for its user"
    return f"{kind}: {event.get('detail', '')}"


def prepare(english: bool, screen: str, on_xvfb: bool) -> wine.Prefix:
    """The machine with everything, the Office stand-in registered; the last
    demo's pictures go. A Japanese system either way: the word processor
    and its menu file are Japanese."""
    for picture in OUT.glob("*.png"):
        picture.unlink()
    description = machine.parse(demo_changes.everything_machine(
        others=False, layout=demo_changes.LAYOUT, language="ja", texts="en" if english else "ja"))
    prefix = machine.build(description, OUT / "machine", screen, window_manager=not on_xvfb)
    for application in AUTOMATED:
        prefix.run([OFFICESTUB_EXE, "/regserver", application, "11"], check=True)
    return prefix


def main(argv: list[str]) -> int:
    english = "--english" in argv
    args = [arg for arg in argv if arg != "--english"]
    if not LINKPREP_EXE.exists():
        print(f"{LINKPREP_EXE} is not built")
        return 1
    started = time.monotonic()
    states = {}
    with wine.locked(OUT / "run.lock"), display.display(use_existing=True) as screen:
        on_xvfb = screen != os.environ.get("DISPLAY")
        print(f"demo machine: {OUT / 'machine'} (display {screen})")
        prefix = prepare(english, screen, on_xvfb)
        try:
            states["before"] = demo_changes.snapshot(prefix)
            for round_ in rounds(args):
                run = driver.run(prefix, machine.PROGRAM_EXE, round_.args,
                                 round_.script() if on_xvfb else [], OUT,
                                 timeout=TIMEOUT_ON_XVFB if on_xvfb else TIMEOUT_ON_SCREEN)
                states[round_.name] = demo_changes.snapshot(prefix)
                print(f"\n{round_.name}: linkprep.exe {' '.join(round_.args)}")
                for event in run.events:
                    print("  " + describe(event))
                for path in run.screenshots.values():
                    print(f"  screenshot: {path}")
        finally:
            prefix.stop_server()
    print("\nwhat the program left on the machine (*: changed):")
    print(demo_changes.table(states))
    print(f"\nthe demo took {time.monotonic() - started:.0f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
