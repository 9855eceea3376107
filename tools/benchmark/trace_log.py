"""Reads a Wine trace (+timestamp,+pid,+loaddll,+relay) of one program run
into the steps of its start: Wine starting the process, the DLLs mapped and
started, the program's own calls, its end."""
import re
from dataclasses import dataclass, field
from pathlib import PureWindowsPath

LINE = re.compile(r"^\s*(\d+\.\d+):([0-9a-f]+):([0-9a-f]+):(.*)$")
LOADED = re.compile(r'trace:loaddll:build_module Loaded L"(.*)" at')
DLL_ENTRY = re.compile(r'Call PE DLL \(proc=\w+,module=\w+ L"(.*?)",reason=(\w+)')
CALL = re.compile(r"Call ([\w.]+)\.(\w+)\((.*)\) ret=\w+$")
RETURN = re.compile(r"Ret  ([\w.]+)\.(\w+)\(\) retval=(\w+)")
NESTED_CALL = re.compile(r"Call (PE DLL|window proc|TLS callback)")
NESTED_RETURN = re.compile(r"Ret  (PE DLL|window proc|TLS callback)")
ENTRY = "Starting thread proc"
FIRST_TEXT = re.compile(r'L"((?:[^"\\]|\\.)*)"')

# The calls a trace relays, by the DLLs that may carry them. Landmarks are
# the program's steps; counted calls are only counted where they fall.
LANDMARKS = {
    "kernel32 kernelbase": ["CreateMutexW", "OpenMutexW", "SetCurrentDirectoryW", "LoadLibraryExW",
                            "LoadLibraryW", "CopyFileW", "DeleteFileW", "CreateProcessW",
                            "ExitProcess"],
    "user32": ["RegisterClassExW", "CreateWindowExW", "DestroyWindow", "SetWindowPos",
               "ShowWindow", "SetPropW", "FindWindowW", "MessageBoxIndirectW"],
    "gdi32": ["CreateFontW"],
    "combase ole32": ["CoInitializeEx", "CoUninitialize", "CLSIDFromProgID", "CoCreateInstance"],
    "oleaut32": ["GetActiveObject"],
    "comctl32": ["InitCommonControlsEx"],
    "shell32": ["SHGetFolderPathW"],
    "userenv": ["GetProfilesDirectoryW"],
}
COUNTED = {
    "kernel32 kernelbase": ["GetPrivateProfileStringW", "GetPrivateProfileSectionNamesW",
                            "GetFileAttributesW", "FindFirstFileW", "FindNextFileW"],
    "advapi32 kernelbase": ["RegOpenKeyExW", "RegCreateKeyExW", "RegQueryValueExW",
                            "RegSetValueExW", "RegDeleteValueW"],
}
COUNTED_KINDS = {
    "GetPrivateProfileStringW": "settings-file reads",
    "GetPrivateProfileSectionNamesW": "settings-file reads",
    "GetFileAttributesW": "file tests",
    "FindFirstFileW": "file tests",
    "FindNextFileW": "file tests",
}
SHOWN_FLAG = 0x40  # SWP_SHOWWINDOW


def relay_include() -> str:
    """The RelayInclude setting: every relayed call by every DLL that may carry it."""
    entries = []
    for table in (LANDMARKS, COUNTED):
        for modules, functions in table.items():
            entries += [f"{module}.{function}" for module in modules.split()
                        for function in functions]
    return ";".join(entries)


def _landmark(function: str) -> bool:
    return any(function in functions for functions in LANDMARKS.values())


def _counted_kind(function: str) -> str:
    return COUNTED_KINDS.get(function, "registry calls")


def _dll(path: str) -> str:
    return PureWindowsPath(path.replace("\\\\", "\\")).name.lower()


@dataclass
class Span:
    label: str
    start: float  # seconds, Wine's clock
    end: float
    loads: list[str] = field(default_factory=list)  # DLLs loaded meanwhile

    @property
    def milliseconds(self) -> float:
        return (self.end - self.start) * 1000


@dataclass
class Call:
    function: str
    detail: str
    arguments: list[str]
    start: float
    end: float | None = None
    result: str = ""
    loads: list[str] = field(default_factory=list)


@dataclass
class Process:
    """What one process's trace lines tell."""
    pid: str
    first: float
    exe: str = ""
    imports: int = 0
    imports_mapped: float | None = None
    attaches: list[Span] = field(default_factory=list)
    entry: float | None = None
    calls: list[Call] = field(default_factory=list)  # the program's own, not nested
    counted: list[tuple[float, str]] = field(default_factory=list)


def _detail(function: str, arguments: str) -> str:
    texts = FIRST_TEXT.findall(arguments)
    if function == "CreateWindowExW" and texts:
        return texts[0]
    if function in ("LoadLibraryExW", "LoadLibraryW") and texts:
        return _dll(texts[0])
    return ""


def _number(word: str) -> int | None:
    try:
        return int(word, 16)
    except ValueError:
        return None


def _top_level_windows(calls: list[Call]) -> set[str]:
    """The windows the program made without a parent: its forms."""
    return {call.result for call in calls
            if call.function == "CreateWindowExW" and len(call.arguments) > 8 and
            _number(call.arguments[8]) == 0}


def _shows(call: Call, forms: set[str]) -> bool:
    """Whether the call shows one of the program's forms."""
    if call.function not in ("SetWindowPos", "ShowWindow") or not call.arguments:
        return False
    if call.arguments[0].lstrip("0") not in forms:
        return False
    flags = _number(call.arguments[-1]) or 0
    return flags & SHOWN_FLAG != 0 if call.function == "SetWindowPos" else flags != 0


class _Reader:
    def __init__(self):
        self.processes: dict[str, Process] = {}
        self.depth: dict[tuple[str, str], int] = {}
        self.open_attach: dict[tuple[str, str], list[Span | None]] = {}
        self.open_calls: dict[tuple[str, str], list[Call | None]] = {}

    def line(self, text: str) -> None:
        match = LINE.match(text)
        if not match:
            return
        stamp, pid, tid, rest = float(match[1]), match[2], match[3], match[4]
        process = self.processes.setdefault(pid, Process(pid, stamp))
        thread = (pid, tid)
        depth = self.depth.get(thread, 0)
        if loaded := LOADED.search(rest):
            self._loaded(process, thread, _dll(loaded[1]))
        elif entry := DLL_ENTRY.search(rest):
            self._dll_entry(process, thread, entry, stamp, depth)
        elif rest.startswith("Ret  PE DLL"):
            self.depth[thread] = depth - 1
            stack = self.open_attach.get(thread, [])
            span = stack.pop() if stack else None
            if span is not None:
                span.end = stamp
        elif ENTRY in rest and process.entry is None:
            process.entry = stamp
        elif call := CALL.search(rest):
            self._call(process, thread, call, stamp, depth)
        elif returned := RETURN.search(rest):
            self.depth[thread] = depth - 1
            stack = self.open_calls.get(thread, [])
            done = stack.pop() if stack else None
            if done is not None:
                done.end = stamp
                done.result = returned[3].lstrip("0")
        elif NESTED_CALL.search(rest):
            self.depth[thread] = depth + 1
        elif NESTED_RETURN.search(rest):
            self.depth[thread] = depth - 1

    def _loaded(self, process: Process, thread, dll: str) -> None:
        if not process.exe:
            process.exe = dll
            return
        if process.imports_mapped is None:
            process.imports += 1
            return
        # A DLL loaded while a DLL starts or while the program calls belongs
        # to the outermost of them that is told.
        for stack in (self.open_attach.get(thread, []), self.open_calls.get(thread, [])):
            outermost = next((item for item in stack if item is not None), None)
            if outermost is not None:
                outermost.loads.append(dll)
                return

    def _dll_entry(self, process: Process, thread, entry, stamp: float, depth: int) -> None:
        if process.imports_mapped is None:
            process.imports_mapped = stamp
        self.depth[thread] = depth + 1
        top_attach = entry[2] == "PROCESS_ATTACH" and depth == 0 and process.entry is None
        span = Span(_dll(entry[1]), stamp, stamp) if top_attach else None
        if span is not None:
            process.attaches.append(span)
        self.open_attach.setdefault(thread, []).append(span)

    def _call(self, process: Process, thread, call, stamp: float, depth: int) -> None:
        self.depth[thread] = depth + 1
        function, arguments = call[2], call[3]
        own = depth == 0 and process.entry is not None
        if own and not _landmark(function):
            process.counted.append((stamp, _counted_kind(function)))
        record = None
        if own and _landmark(function):
            words = [word.strip().split(" ")[0] for word in FIRST_TEXT.sub("", arguments).split(",")]
            record = Call(function, _detail(function, arguments), words, stamp)
            process.calls.append(record)
        self.open_calls.setdefault(thread, []).append(record)


def read(path) -> dict[str, Process]:
    reader = _Reader()
    with open(path, encoding="utf-8", errors="replace") as log:
        for text in log:
            reader.line(text.rstrip("\n"))
    return reader.processes


def process_of(processes: dict[str, Process], exe: str) -> Process | None:
    """The (first) process that ran the named program."""
    return next((p for p in processes.values() if p.exe == exe.lower()), None)


def _counted_between(process: Process, start: float, end: float) -> str:
    kinds: dict[str, int] = {}
    for stamp, kind in process.counted:
        if start <= stamp <= end:
            kinds[kind] = kinds.get(kind, 0) + 1
    return ", ".join(f"{count} {kind}" for kind, count in kinds.items())


def _call_label(function: str, detail: str, count: int, loads: list[str]) -> str:
    label = function + (f" {detail}" if detail else "") + (f" ×{count}" if count > 1 else "")
    unique = sorted(set(loads))
    if unique:
        label += " (loads " + ", ".join(unique) + ")"
    return label


def _merged_calls(process: Process, until_shown: bool) -> list[tuple[str, Span]]:
    """The program's calls, a run of the same call (and detail) as one step;
    until_shown: up to the call that shows its first form."""
    steps: list[tuple[str, Span]] = []
    run: list[Call] = []
    forms = _top_level_windows(process.calls)

    def close():
        if run:
            loads = [dll for call in run for dll in call.loads]
            span = Span("", run[0].start, run[-1].end or run[-1].start, loads)
            steps.append((_call_label(run[0].function, run[0].detail, len(run), loads), span))
            run.clear()

    for call in process.calls:
        if run and (call.function, call.detail) != (run[0].function, run[0].detail):
            close()
        run.append(call)
        if until_shown and _shows(call, forms):
            break
    close()
    return steps


def _started_together(attaches: list[Span]) -> Span:
    names = attaches[0].label if len(attaches) == 1 else f"{len(attaches)} DLLs"
    return Span(f"starts {names}", attaches[0].start, attaches[-1].end)


def timeline(process: Process, launched: float | None, reaped: float | None,
             until_visible: bool = False) -> list[Span]:
    """The run as steps, each a Span whose label says what happened."""
    spans: list[Span] = []
    if launched is not None:
        spans.append(Span(f"Wine starts the process and maps {process.exe}", launched,
                          process.first))
    mapped = process.imports_mapped or process.first
    spans.append(Span(f"maps the {process.imports} DLLs it imports", process.first, mapped))
    small: list[Span] = []
    for attach in process.attaches:
        if attach.milliseconds < 1 and not attach.loads:
            small.append(attach)
            continue
        if small:
            spans.append(_started_together(small))
            small = []
        loads = f" (loads {', '.join(attach.loads)})" if attach.loads else ""
        spans.append(Span(f"starts {attach.label}{loads}", attach.start, attach.end, attach.loads))
    if small:
        spans.append(_started_together(small))
    begun = spans[-1].end
    steps = _merged_calls(process, until_visible)
    if steps:
        spans.append(Span("C runtime start-up to the program's first call", begun,
                          steps[0][1].start))
    for number, (label, span) in enumerate(steps):
        span.label = label
        spans.append(span)
        following = steps[number + 1][1].start if number + 1 < len(steps) else None
        if following is not None and following > span.end:
            counted = _counted_between(process, span.end, following)
            spans.append(Span("own work" + (f": {counted}" if counted else ""), span.end,
                              following))
    if until_visible:
        return spans
    exit_call = next((call for call in process.calls if call.function == "ExitProcess"), None)
    if exit_call and reaped is not None:
        spans.append(Span("the process ends (ExitProcess until reaped)", exit_call.start, reaped))
    return spans
