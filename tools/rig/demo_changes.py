"""What the demo shows of the machine: the files in Word's Startup folder and
the registry values the program writes, before and after its run."""
from . import machine_state
from .wine import Prefix
from .word_machine import PRODUCT_KEY

VALUES = [(PRODUCT_KEY + r"\CLIENT\INSTALLINFO", "MS-Word"),
          (PRODUCT_KEY + r"\LINKPREP", "ReturnNo")]
ABSENT = "(absent)"


def _folder_listing(prefix: Prefix, folder: str) -> str:
    unix = prefix.unix_path(folder)
    names = sorted(path.name for path in unix.iterdir()) if unix.is_dir() else None
    if names is None:
        return ABSENT
    return ", ".join(names) or "(empty)"


def _file_lines(prefix: Prefix, path: str) -> str:
    text = machine_state.file_text(prefix, path)
    return ABSENT if text is None else " | ".join(text.splitlines()) or "(empty)"


def snapshot(prefix: Prefix, folders: dict[str, str], files: dict[str, str]) -> dict[str, str]:
    """What each row of the table reads now; folders and files by their labels."""
    rows = {label: _folder_listing(prefix, folder) for label, folder in folders.items()}
    rows |= {label: _file_lines(prefix, path) for label, path in files.items()}
    for key, name in VALUES:
        values = machine_state.registry_values(prefix, key) or {}
        rows[f'{key} "{name}"'] = f'"{values[name]}"' if name in values else ABSENT
    return rows


def table(before: dict[str, str], after: dict[str, str]) -> str:
    """One line per row, changed ones marked with *."""
    headers = ("", "what", "before", "after")
    lines = [(("*" if before[row] != after[row] else ""), row, before[row], after[row])
             for row in before]
    widths = [max(len(line[i]) for line in [headers, *lines]) for i in range(4)]
    return "\n".join("  ".join(cell.ljust(width) for cell, width in zip(line, widths)).rstrip()
                     for line in [headers, *lines])
