"""One Xvfb screen for a whole run: every Wine window needs a display."""
import contextlib
import os
import subprocess
import time
from pathlib import Path

SCREEN = "1024x768x24"


def _free_display_number() -> int:
    for number in range(90, 200):
        if not Path(f"/tmp/.X{number}-lock").exists() and not Path(
                f"/tmp/.X11-unix/X{number}").exists():
            return number
    raise RuntimeError("no free X display number")


@contextlib.contextmanager
def xvfb():
    """Starts Xvfb on a free display and yields its name (":N")."""
    number = _free_display_number()
    server = subprocess.Popen(
        ["Xvfb", f":{number}", "-screen", "0", SCREEN, "-nolisten", "tcp"],
        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    socket = Path(f"/tmp/.X11-unix/X{number}")
    try:
        deadline = time.monotonic() + 10
        while not socket.exists():
            if server.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError(f"Xvfb :{number} did not start")
            time.sleep(0.05)
        yield f":{number}"
    finally:
        server.terminate()
        try:
            server.wait(timeout=5)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()


@contextlib.contextmanager
def display(use_existing: bool):
    """The caller's $DISPLAY when asked for and set, otherwise a fresh Xvfb."""
    if use_existing and os.environ.get("DISPLAY"):
        yield os.environ["DISPLAY"]
    else:
        with xvfb() as name:
            yield name
