"""Prepares a demo machine and runs linkprep.exe on it under the UI driver.

    demo.py [--english] [LINKPREP ARGUMENTS...]

On $DISPLAY when set (answer the program yourself), otherwise on a fresh
Xvfb where each box is pictured and answered with its default button.
"""
import getpass
import os
import subprocess
import sys
import threading

from . import display, driver, machine, wine
from .paths import BUILD, LINKPREP_EXE

OUT = BUILD / "demo"
# Enough to look around on a real screen; on Xvfb nobody answers the dialog.
TIMEOUT_ON_SCREEN = 600
TIMEOUT_ON_XVFB = 20
SCREEN_PICTURE_AFTER = 8
MAX_BOXES = 20

MACHINE = r"""
# The product with every component, and Word 2003.
language {language}
product C:\Program Files\Meridon\VELTA\System
components all
component-library program
vida.ini
  [Vida]
  {lang_line}
  InstType=0
registry
  HKLM\Software\Microsoft\Office\11.0\Word\InstallRoot
    Path = C:\Program Files\Microsoft Office\OFFICE11\
folder C:\Program Files\Microsoft Office\OFFICE11
# Word makes its Startup folder in the user's profile (Wine names it after the Unix user).
folder C:\users\{user}\AppData\Roaming\Microsoft\Word\Startup
file C:\Program Files\Meridon\LinkPrep\VELTA130.dot
  a stand-in for the product's Word template
"""


def describe(event: dict) -> str:
    kind = event["event"]
    if kind == "box":
        buttons = " ".join(f"[{b['caption']}]" for b in event["buttons"])
        text = event["text"].replace("\r\n", "\n    ")
        return (f"box \"{event['title']}\" ({event['icon']}, default {event['default']})\n"
                f"    {text}\n    {buttons}")
    if kind == "exit":
        return f"linkprep.exe ended with exit code {event.get('code')}"
    if kind == "timeout":
        return (f"linkprep.exe still ran after {event['seconds']} s (a dialog waits for "
                f"its user) and was ended")
    if kind == "screenshot":
        return f"pictured as {event['name']}.png"
    return f"{kind}: {event.get('detail', '')}"


def main(argv: list[str]) -> int:
    english = "--english" in argv
    args = [arg for arg in argv if arg != "--english"]
    if not LINKPREP_EXE.exists():
        print(f"{LINKPREP_EXE} is not built")
        return 1
    description = machine.parse(MACHINE.format(language="en" if english else "ja",
                                        lang_line="" if english else "Lang=JPN",
                                        user=getpass.getuser()))
    with wine.locked(OUT / "run.lock"), display.display(use_existing=True) as screen:
        on_xvfb = screen != os.environ.get("DISPLAY")
        print(f"demo machine: {OUT / 'machine'} (display {screen})")
        prefix = machine.build(description, OUT / "machine", screen)
        script = []
        if on_xvfb:
            for number in range(1, MAX_BOXES + 1):
                script += [f"screenshot:box-{number}", "click:default"]
        picture = OUT / "screen.png"
        picture.unlink(missing_ok=True)
        timer = threading.Timer(SCREEN_PICTURE_AFTER, lambda: subprocess.run(
            ["import", "-display", screen, "-window", "root", str(picture)],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        timer.start()
        try:
            run = driver.run(prefix, machine.PROGRAM_EXE, args, script, OUT,
                             timeout=TIMEOUT_ON_XVFB if on_xvfb else TIMEOUT_ON_SCREEN)
        finally:
            timer.cancel()
            prefix.stop_server()
    print(f"linkprep.exe {' '.join(args)}")
    for event in run.events:
        print("  " + describe(event))
    for path in [*run.screenshots.values(), picture]:
        if path.exists():
            print(f"screenshot: {path}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
