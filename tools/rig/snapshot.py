r"""Everything a machine holds at one moment, and what changed between two
such moments: every folder, file and link of drive C, a file by its
content, and every key and value of HKLM and HKCU as a 32-bit program sees
them, but COM's registrations (LEFT_OUT). A run is then judged by all it did, not only by what a test thought of
looking at.

An entry is named as a user would name it: a path on drive C, a key
(HKLM\Software\Some\Key) or a value (HKLM\Software\Some\Key "Name", @ for
the default value). Names are compared without regard to case, as Windows
compares them. What an entry holds is a short text: "folder", "link to
TARGET", "file " and the file's bytes (or, for a large file, its size and
digest), "key", or a value's data as the registry export writes it, a string
as its text.

What Wine changes by itself while programs run (its own bookkeeping) is no
part of a difference: WINE_CHURN names each such entry and why.
"""
import hashlib
import os
import re
import stat
from dataclasses import dataclass, field
from pathlib import Path

from .paths import windows_path
from .wine import REG_32, Prefix

FOLDER = "folder"
KEY = "key"
EXPORTED_HIVES = {"HKLM": "HKEY_LOCAL_MACHINE", "HKCU": "HKEY_CURRENT_USER"}
# A file up to this size is described by its bytes, so that a difference shows them.
SHOWN_WHOLE = 256
# Wine keeps the hidden and system attributes in this extended attribute.
DOS_ATTRIBUTES = "user.DOSATTRIB"
ATTRIBUTE_NAMES = {0x2: "hidden", 0x4: "system"}

# (the start of the names, why Wine changes them), compared without regard
# to case. Wine sets up a machine's display each time a session's first
# window opens, and records it anew; the program touches none of this.
WINE_CHURN = [
    (r"HKLM\Hardware\DEVICEMAP\VIDEO",
     "the display's device, recorded when the session's display is set up"),
    (r"HKLM\System\CurrentControlSet\Control\Video",
     "a display adapter's key under a new GUID for each session"),
    (r"HKLM\System\CurrentControlSet\Hardware Profiles\Current\System",
     "the display's modes and state, written with the adapter's key"),
    (r"HKLM\System\CurrentControlSet\Control\DeviceClasses",
     "the device interfaces of the display adapter and monitor"),
    (r"HKLM\System\CurrentControlSet\Control\Class\{4D36E968-E325-11CE-BFC1-08002BE10318}",
     "the display class's driver, whose date is the day the session set it up"),
    (r"HKLM\System\CurrentControlSet\Control\ServiceCurrent",
     "a count of service starts (the services COM and devices need)"),
    (r"HKCU\Software\Wine\Temporary System Parameters",
     "colours and metrics Wine keeps for the session"),
    (r"HKCU\Console",
     "a console's defaults, which Wine's console host writes when the driver opens a console "
     "for a run typed at a prompt (Windows has them from the start)"),
]

# What an expected change holds when its content is judged elsewhere: a log,
# whose lines carry the time, is judged by the lines it must hold.
ANY_CONTENT = object()

VALUE_LINE = re.compile(r'^(@|"(?:[^"\\]|\\.)*")=(.*)$', re.DOTALL)
ESCAPES = {"\\": "\\", '"': '"', "n": "\n", "r": "\r", "0": "\0"}


def value_name(key: str, name: str) -> str:
    """The entry name of a registry value; "@" names the key's default value."""
    return f"{key} @" if name == "@" else f'{key} "{name}"'


def _with_attributes(described: str, attributes: tuple[str, ...]) -> str:
    return described + "".join(f" ({name})" for name in attributes)


def _large_file(size: int, digest: str) -> str:
    return f"file of {size} bytes, sha256 {digest}"


def file_content(data: bytes, attributes: tuple[str, ...] = ()) -> str:
    """What a file holding these bytes is, as an entry."""
    if len(data) <= SHOWN_WHOLE:
        return _with_attributes(f"file {data!r}", attributes)
    return _with_attributes(_large_file(len(data), hashlib.sha256(data).hexdigest()), attributes)


def text_file(text: str) -> str:
    """What a file holding this text in UTF-8 is, as an entry."""
    return file_content(text.encode("utf-8"))


@dataclass
class Snapshot:
    """Entries by their name, the names folded to compare them as Windows does."""
    entries: dict[str, tuple[str, str]] = field(default_factory=dict)

    def add(self, name: str, content: str) -> None:
        self.entries[name.casefold()] = (name, content)

    def get(self, name: str) -> str | None:
        entry = self.entries.get(name.casefold())
        return entry[1] if entry else None

    def names(self) -> list[str]:
        return [name for name, _ in self.entries.values()]


# Digests of large files shared with the machine's template (hard links),
# which every machine has: each is read once per process, not once per machine.
_shared_digests: dict[tuple[int, int, int, int], str] = {}


def _attributes(path: Path, status: os.stat_result) -> tuple[str, ...]:
    names = []
    try:
        bits = int(os.getxattr(path, DOS_ATTRIBUTES, follow_symlinks=False).rstrip(b"\0"), 16)
        names = [name for bit, name in ATTRIBUTE_NAMES.items() if bits & bit]
    except (OSError, ValueError):
        pass
    if not status.st_mode & stat.S_IWUSR:
        names.append("read-only")
    return tuple(names)


def _file(path: Path, status: os.stat_result) -> str:
    attributes = _attributes(path, status)
    if status.st_size <= SHOWN_WHOLE or status.st_nlink == 1:
        return file_content(path.read_bytes(), attributes)
    identity = (status.st_dev, status.st_ino, status.st_size, status.st_mtime_ns)
    if identity not in _shared_digests:
        with open(path, "rb") as file:
            _shared_digests[identity] = hashlib.file_digest(file, "sha256").hexdigest()
    return _with_attributes(_large_file(status.st_size, _shared_digests[identity]), attributes)


def _list_folder(snapshot: Snapshot, unix: Path, windows: str) -> None:
    """Every entry below the folder; a link is listed, never followed."""
    for entry in os.scandir(unix):
        path, name = Path(entry.path), windows + "\\" + entry.name
        status = entry.stat(follow_symlinks=False)
        if stat.S_ISLNK(status.st_mode):
            snapshot.add(name, "link to " + os.readlink(path))
        elif stat.S_ISDIR(status.st_mode):
            snapshot.add(name, _with_attributes(FOLDER, _attributes(path, status)))
            _list_folder(snapshot, path, name)
        else:
            snapshot.add(name, _file(path, status))


def _unquoted(text: str) -> str:
    out, chars = [], iter(text[1:-1])
    for c in chars:
        out.append(ESCAPES.get(next(chars, ""), "") if c == "\\" else c)
    return "".join(out)


def _logical_lines(reg_text: str):
    """The export's lines, a value continued over several lines ("\\" at the
    end, the next indented) joined into one."""
    pending = ""
    for line in reg_text.splitlines():
        if pending:
            line = pending + line.lstrip()
            pending = ""
        if line.endswith("\\") and not line.startswith("["):
            pending = line[:-1]
            continue
        yield line


def _read_export(snapshot: Snapshot, reg_text: str, short: str, long: str) -> None:
    key = None
    for line in _logical_lines(reg_text):
        if line.startswith("[") and line.endswith("]"):
            key = short + line[1 + len(long):-1]
            snapshot.add(key, KEY)
            continue
        match = VALUE_LINE.match(line)
        if key is None or not match:
            continue
        name = "@" if match[1] == "@" else _unquoted(match[1])
        data = match[2]
        snapshot.add(value_name(key, name), _unquoted(data) if data.startswith('"') else data)


# COM's registrations, 4 MB that take Wine's reg six seconds to export, more
# than all the rest of a look: left out, since no key the program writes can
# lead there (registry paths take no "..", and every key it writes lies below
# Software\Meridon, Software\Microsoft or Software\Adobe).
LEFT_OUT = r"HKLM\Software\Classes"


def _exported_keys(prefix: Prefix) -> list[str]:
    """The keys whose exports make up a look: HKCU whole, HKLM by its
    subkeys and its Software key by its own, without the one left out."""
    listing = prefix.path / "snapshot-keys.txt"
    _run_batch(prefix, [f'"{REG_32}" query {key} >> "{windows_path(listing)}"'
                        for key in ("HKLM", r"HKLM\Software")])
    found = [line.strip() for line in listing.read_text(errors="replace").splitlines()
             if line.strip().casefold().startswith("hkey_local_machine\\")]
    listing.unlink()
    keys = ["HKLM" + name[len("HKEY_LOCAL_MACHINE"):] for name in found]
    return [key for key in keys if key.casefold() not in (r"hklm\software", LEFT_OUT.casefold())
            ] + ["HKCU"]


def _run_batch(prefix: Prefix, lines: list[str]) -> None:
    """Runs the lines in one command prompt: one start of Wine for them all."""
    batch = prefix.path / "snapshot.bat"
    batch.write_text("\r\n".join(["@echo off", *lines]) + "\r\n")
    prefix.run(["cmd", "/c", windows_path(batch)], check=True)
    batch.unlink()


def take(prefix: Prefix) -> Snapshot:
    """The machine as it is now. The registry is exported inside the running
    machine by the 32-bit reg: its server keeps the registry in memory."""
    snapshot = Snapshot()
    _list_folder(snapshot, prefix.drive_c, "C:")
    keys = _exported_keys(prefix)
    exports = [prefix.path / f"snapshot-{number}.reg" for number in range(len(keys))]
    # Wine's cmd takes "||" after a quoted program as a failure: each line is tested apart.
    _run_batch(prefix, [line for key, export in zip(keys, exports)
                        for line in (f'"{REG_32}" export "{key}" "{windows_path(export)}" /y',
                                     "if errorlevel 1 exit /b 1")])
    for key, export in zip(keys, exports):
        short = key.split("\\", 1)[0]
        _read_export(snapshot, export.read_text(encoding="utf-16"), short, EXPORTED_HIVES[short])
        export.unlink()
    return snapshot


def _churn(name: str) -> bool:
    folded = name.casefold()
    return any(folded.startswith(pattern.casefold()) for pattern, _ in WINE_CHURN)


@dataclass
class Changes:
    """What changed: entries added and what they hold, entries removed and
    what they held, entries changed and what they hold now."""
    added: dict[str, str] = field(default_factory=dict)
    removed: dict[str, str] = field(default_factory=dict)
    changed: dict[str, str] = field(default_factory=dict)


def changes(before: Snapshot, after: Snapshot) -> Changes:
    """What changed from one snapshot to the other, Wine's churn left out."""
    found = Changes()
    for folded, (name, content) in after.entries.items():
        if _churn(name):
            continue
        was = before.entries.get(folded)
        if was is None:
            found.added[name] = content
        elif was[1] != content:
            found.changed[name] = content
    for folded, (name, content) in before.entries.items():
        if folded not in after.entries and not _churn(name):
            found.removed[name] = content
    return found


def _folded(entries: dict[str, str]) -> dict[str, tuple[str, str]]:
    return {name.casefold(): (name, content) for name, content in entries.items()}


def _part_differences(kind: str, expected: dict[str, str], found: dict[str, str]) -> list[str]:
    wanted, seen = _folded(expected), _folded(found)
    lines = [f"{kind} unexpectedly: {name}: {content}"
             for folded, (name, content) in seen.items() if folded not in wanted]
    lines += [f"not {kind}: {name}" for folded, (name, _) in wanted.items() if folded not in seen]
    lines += [f"{kind} {name}: {seen[folded][1]}\n    expected {content}"
              for folded, (name, content) in wanted.items()
              if folded in seen and content is not ANY_CONTENT and seen[folded][1] != content]
    return lines


def differences(expected: Changes, found: Changes) -> list[str]:
    """Where what changed differs from what was expected to change: every
    unexpected entry, every missing one, every one that holds (or held, when
    removed) other content than expected."""
    return (_part_differences("added", expected.added, found.added) +
            _part_differences("removed", expected.removed, found.removed) +
            _part_differences("changed", expected.changed, found.changed))
