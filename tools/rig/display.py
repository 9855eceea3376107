"""One Xvfb screen for a whole run: every Wine window needs a display."""
import contextlib
import os
import select
import subprocess

SCREEN = "1024x768x24"
# Xvfb tells when it takes connections; on a busy machine that may take as
# long as a program's run, so it has longer than a run's time limit.
READY_SECONDS = 60


def _start_xvfb() -> tuple[subprocess.Popen, int]:
    """Xvfb takes a free display itself and writes its number, once it takes
    connections, to the pipe it is given: the moment the screen is ready."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp"],
        pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as ready:
        told, _, _ = select.select([ready], [], [], READY_SECONDS)
        number = ready.readline().strip() if told else ""
    if number.isdigit():
        return server, int(number)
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
