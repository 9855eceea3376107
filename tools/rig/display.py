"""One Xvfb screen for a whole run: every Wine window needs a display."""
import contextlib
import os
import subprocess
import time
from pathlib import Path

SCREEN = "1024x768x24"


def _display_numbers():
    for number in range(90, 200):
        if not Path(f"/tmp/.X{number}-lock").exists() and not Path(
                f"/tmp/.X11-unix/X{number}").exists():
            yield number


def _start_xvfb() -> tuple[subprocess.Popen, int]:
    # Another run may take the same free number at the same moment: then
    # that Xvfb gives up at once, and the next number is tried.
    for number in _display_numbers():
        server = subprocess.Popen(
            ["Xvfb", f":{number}", "-screen", "0", SCREEN, "-nolisten", "tcp"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = Path(f"/tmp/.X11-unix/X{number}")
        deadline = time.monotonic() + 10
        while server.poll() is None and not socket.exists() and time.monotonic() < deadline:
            time.sleep(0.05)
        if server.poll() is None and socket.exists():
            return server, number
        server.kill()
        server.wait()
    raise RuntimeError("Xvfb could not be started")


@contextlib.contextmanager
def xvfb():
    """Starts Xvfb on a free display and yields its name (":N")."""
    server, number = _start_xvfb()
    try:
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
