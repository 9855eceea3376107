"""What a machine holds now: its files and registry values, read for judging
a run. Files are read from the Unix side; registry keys are exported inside
the machine, as the server keeps its registry in memory while it runs, by the
32-bit reg, which sees the keys the program sees."""
import re
from pathlib import Path

from .paths import windows_path
from .wine import REG_32, Prefix

VALUE_LINE = re.compile(r'^(@|"(?:[^"\\]|\\.)*")=(.*)$')
ESCAPES = {"\\": "\\", '"': '"', "n": "\n", "r": "\r", "0": "\0"}


def file_text(prefix: Prefix, path: str) -> str | None:
    """The file's text (UTF-8), None when there is no such file."""
    unix = prefix.unix_path(path)
    return unix.read_bytes().decode("utf-8", errors="replace") if unix.is_file() else None


def file_bytes(prefix: Prefix, path: str) -> bytes | None:
    """The file's bytes, for files in the system's code page; None when there is no such file."""
    unix = prefix.unix_path(path)
    return unix.read_bytes() if unix.is_file() else None


def _unquoted(text: str) -> str:
    out, chars = [], iter(text[1:-1])
    for c in chars:
        out.append(ESCAPES.get(next(chars, ""), "") if c == "\\" else c)
    return "".join(out)


def _values_of_first_key(reg_text: str) -> dict[str, str]:
    """The values of the first key of an exported .reg file: strings as text,
    other types as written there (dword:0000000a)."""
    values, in_first_key = {}, False
    for line in reg_text.splitlines():
        if line.startswith("["):
            if in_first_key:
                break
            in_first_key = True
            continue
        match = VALUE_LINE.match(line)
        if in_first_key and match:
            name = "@" if match[1] == "@" else _unquoted(match[1])
            data = match[2]
            values[name] = _unquoted(data) if data.startswith('"') else data
    return values


def registry_values(prefix: Prefix, key: str) -> dict[str, str] | None:
    """The key's own values, None when the key does not exist."""
    export = prefix.path / "export.reg"
    export.unlink(missing_ok=True)
    if prefix.run([REG_32, "export", key, windows_path(export), "/y"]) != 0:
        return None
    return _values_of_first_key(export.read_text(encoding="utf-16"))
