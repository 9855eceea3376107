"""Prepares a demo machine and runs linkprep.exe on it under the UI driver.

    demo.py [--english] [LINKPREP ARGUMENTS...]

Without arguments (or with A) the set-up dialog opens. On $DISPLAY when set
you work it yourself; otherwise, on a fresh Xvfb, every usable box is ticked,
OK pressed and each box answered with its default button. Other arguments run
the command line, whose boxes are answered the same way. The dialog and every
box are pictured under build/demo/, and what changed on the machine is shown.
"""
import os
import sys

from . import demo_changes, display, driver, machine, wine
from .paths import BUILD, LINKPREP_EXE, OFFICESTUB_EXE
from .word_machine import STARTUP_FOLDER, WORD_ADDINS, word_machine

OUT = BUILD / "demo"
# Enough to look around on a real screen; on Xvfb the script does the work.
TIMEOUT_ON_SCREEN = 600
TIMEOUT_ON_XVFB = 20
MAX_BOXES = 20

# Rows of the before/after table.
FOLDERS = {"Word's Startup folder " + STARTUP_FOLDER: STARTUP_FOLDER}
FILES = {"Word's add-ins (stand-in list)": WORD_ADDINS}


def describe(event: dict) -> str:
    kind = event["event"]
    if kind == "box":
        buttons = " ".join(f"[{b['caption']}]" for b in event["buttons"])
        text = event["text"].replace("\r\n", "\n    ")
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


def script(args: list[str]) -> list[str]:
    """What the driver does on Xvfb, where nobody answers."""
    steps = []
    if args in ([], ["A"]):
        steps = ["screenshot:dialog", "tick-all", "screenshot:dialog-ticked", "click:OK"]
    for number in range(1, MAX_BOXES + 1):
        steps += [f"screenshot:box-{number}", "click:default"]
    return steps


def prepare(english: bool, screen: str, on_xvfb: bool) -> wine.Prefix:
    """The Word 2003 machine, its Office stand-in registered; the last demo's
    pictures go."""
    for picture in OUT.glob("*.png"):
        picture.unlink()
    description = machine.parse(word_machine("en" if english else "ja"))
    prefix = machine.build(description, OUT / "machine", screen, window_manager=not on_xvfb)
    prefix.run([OFFICESTUB_EXE, "/regserver", "Word", "11"], check=True)
    return prefix


def main(argv: list[str]) -> int:
    english = "--english" in argv
    args = [arg for arg in argv if arg != "--english"]
    if not LINKPREP_EXE.exists():
        print(f"{LINKPREP_EXE} is not built")
        return 1
    with wine.locked(OUT / "run.lock"), display.display(use_existing=True) as screen:
        on_xvfb = screen != os.environ.get("DISPLAY")
        print(f"demo machine: {OUT / 'machine'} (display {screen})")
        prefix = prepare(english, screen, on_xvfb)
        try:
            before = demo_changes.snapshot(prefix, FOLDERS, FILES)
            run = driver.run(prefix, machine.PROGRAM_EXE, args, script(args) if on_xvfb else [],
                             OUT, timeout=TIMEOUT_ON_XVFB if on_xvfb else TIMEOUT_ON_SCREEN)
            after = demo_changes.snapshot(prefix, FOLDERS, FILES)
        finally:
            prefix.stop_server()
    print(f"linkprep.exe {' '.join(args)}")
    for event in run.events:
        print("  " + describe(event))
    for path in run.screenshots.values():
        print(f"screenshot: {path}")
    print("\nwhat changed on the machine (*):")
    print(demo_changes.table(before, after))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
