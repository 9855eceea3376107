"""What a scenario is: a machine, the programs run on it, and what must be
seen on the screen and found on the machine afterwards."""
from collections.abc import Callable
from dataclasses import dataclass, field

from rig.machine import PROGRAM_EXE
from rig.snapshot import Changes, Snapshot
from rig.wine import Prefix

# Seconds a run may take unless it says otherwise; no wait for a stand-in to
# be ready is shorter: on a busy machine being ready takes as long as a run.
TIME_LIMIT_SECONDS = 30


@dataclass
class Command:
    """A stand-in's command run inside the machine around the program's runs;
    it must end with 0, unless it is left running in the background."""
    args: list[str]
    background: bool = False


@dataclass
class Watcher:
    """A program on the Linux side of the machine, started just before a
    run and stopped after it, for what no Windows program can see (which
    folder the program opens). command gives its arguments on the machine;
    it prints "watching" once it is ready."""
    command: Callable[[Prefix], list[str]]


@dataclass
class Run:
    """One start of a program under the driver, and what must be seen: the
    reported boxes, dialogs and second copies in order (each compared on the
    fields its expectation names), the exit code, and afterwards the files
    (exact text, or bytes for a file in the system's code page; None: absent),
    the texts a file must hold somewhere (a log whose lines carry the time)
    and registry values ((key, name): text, None: absent). Given changes,
    the whole machine is compared before and after the run: what changed
    must be exactly that. Each machine check looks at the whole machine
    afterwards, and the run's own check at the prefix; each returns what it
    found wrong."""
    args: list[str] = field(default_factory=list)
    line: str | None = None  # instead of args: the arguments exactly as a user types them
    script: list[str] = field(default_factory=list)
    boxes: list[dict] = field(default_factory=list)
    dialogs: list[dict] = field(default_factory=list)
    second_copies: list[dict] = field(default_factory=list)
    exit_code: int | None = None  # None: any code, as long as the program ends by itself
    program: str = PROGRAM_EXE
    start_in: str | None = None  # the program's current directory; None: the driver's
    # "own": started at a prompt, in a console of its own; "none": as Explorer starts it
    console: str | None = None
    console_text: str | None = None  # what the console shows afterwards, to the character
    timeout: int = TIME_LIMIT_SECONDS  # seconds the driver waits for the program to end
    screenshots: list[str] = field(default_factory=list)
    files: dict[str, str | bytes | None] = field(default_factory=dict)
    files_holding: dict[str, list[str]] = field(default_factory=dict)
    registry: dict[tuple[str, str], str | None] = field(default_factory=dict)
    before: list[Command] = field(default_factory=list)  # run just before the program
    watchers: list[Watcher] = field(default_factory=list)  # watching while the program runs
    changes: Changes | None = None
    machine_checks: list[Callable[[Snapshot], list[str]]] = field(default_factory=list)
    check: Callable[[Prefix], list[str]] | None = None


@dataclass
class Scenario:
    name: str
    machine: str
    runs: list[Run]
    before: list[Command] = field(default_factory=list)
    after: list[Command] = field(default_factory=list)


def box(title: str, text: str, buttons=("OK",), icon="exclamation", default="OK",
        captions=None) -> dict:
    """A message box as the driver reports it; buttons by their standard names,
    and when given, the captions the system put on them."""
    expected = {"title": title, "text": text, "buttons": list(buttons), "icon": icon,
                "default": default}
    if captions:
        expected["captions"] = list(captions)
    return expected
