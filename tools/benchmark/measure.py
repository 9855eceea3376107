"""One run of a Windows program, seen from outside: the time of its whole
process, start to reaped, or its peak memory."""
import os
import signal
import subprocess
import tempfile
import threading
import time
from dataclasses import dataclass

from rig.wine import Prefix

from . import programs

# The loader the wine command starts, called directly: the shell script in
# front of it would add its own start to every figure.
REAL_LOADER = "/usr/lib/wine/wine"
LOADER = REAL_LOADER if os.access(REAL_LOADER, os.X_OK) else "wine"
PATIENCE_SECONDS = 120
# GNU time reports the peak of the process it starts itself. A process started
# from here would report at least this process's own peak, which it inherits
# when it is made.
GNU_TIME = "/usr/bin/time"


@dataclass
class Run:
    milliseconds: float | None  # None: no figure (it did not end in time, or showed nothing)
    code: int | None
    output: str


def launch(prefix: Prefix, args: list[str], env: dict | None = None,
           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) -> subprocess.Popen:
    return subprocess.Popen([LOADER, *args], env=env or prefix.env(), stdin=subprocess.DEVNULL,
                            stdout=stdout, stderr=stderr, start_new_session=True)


def reap(process: subprocess.Popen, patience: float = PATIENCE_SECONDS):
    """Waits for the process; true when it had to be killed."""
    killed = threading.Event()

    def kill():
        killed.set()
        os.killpg(process.pid, signal.SIGKILL)

    timer = threading.Timer(patience, kill)
    timer.start()
    try:
        _, status = os.waitpid(process.pid, 0)
    finally:
        timer.cancel()
    process.returncode = os.waitstatus_to_exitcode(status)
    return killed.is_set()


def timed(prefix: Prefix, args: list[str], capture: bool = False) -> Run:
    """Runs a program (a Windows path and its arguments) once."""
    started = time.perf_counter()
    process = launch(prefix, args, stdout=subprocess.PIPE if capture else subprocess.DEVNULL)
    killed = reap(process)
    ended = time.perf_counter()
    output = process.stdout.read().decode("utf-8", errors="replace") if capture else ""
    if capture:
        process.stdout.close()
    if killed:
        return Run(None, None, output)
    return Run((ended - started) * 1000, process.returncode, output)


def until_visible(prefix: Prefix, args: list[str]) -> Run:
    """The milliseconds from a program's start until its first visible window,
    as the timer program in the machine reports them; the output is that
    window's class."""
    run = timed(prefix, [programs.on_machine(programs.VISIBLE_AFTER), *args], capture=True)
    milliseconds, _, window_class = run.output.strip().partition(" ")
    try:
        shown = float(milliseconds) if run.code == 0 else None
    except ValueError:
        shown = None
    return Run(shown, run.code, window_class if shown is not None else run.output)


def peak_kib(prefix: Prefix, args: list[str]) -> int | None:
    """The peak resident memory of one run, None when it did not end in time."""
    with tempfile.NamedTemporaryFile("r", suffix=".peak") as report:
        process = subprocess.Popen([GNU_TIME, "-f", "%M", "-o", report.name, LOADER, *args],
                                   env=prefix.env(), stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   start_new_session=True)
        if reap(process):
            return None
        text = report.read().strip().splitlines()
    return int(text[-1]) if text and text[-1].isdigit() else None

