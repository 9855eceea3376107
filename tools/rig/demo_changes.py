"""What the demo shows of the machine: every trace the program leaves for
the applications it serves, read after each of its runs. The places come
from the end-to-end fixtures that describe the same machine."""
import sys
import unicodedata
from dataclasses import dataclass

from . import machine_state
from .machine import office_folder
from .paths import REPO
from .profiles import USER
from .wine import Prefix

sys.path.insert(0, str(REPO / "tests" / "e2e"))
from excel_fixture import EXCEL_ADDINS  # noqa: E402
from plugin_fixture import ACROBAT_PLUGINS, MENU_FILE, READER_PLUGINS, SYSTEM_INFO  # noqa: E402
from remove_all_fixture import (INSTALL_RECORD, LINKPREP_KEY, POWERPOINT_REGISTRATION,  # noqa: E402
                                everything_machine, excel_xlstart, word_startup)
from rig.word_machine import WORD_ADDINS  # noqa: E402

LAYOUT = "new"
ABSENT = "(absent)"
EMPTY = "(empty)"
MENU_ITEM = "ITEM="


@dataclass
class Trace:
    """One row of the table: what it is, where it lies, and how it reads."""
    what: str
    where: str
    kind: str  # folder: its entries; list: a stand-in's list file; menu: the menu's items;
    #            key: every value of the key; value: one value (name)
    name: str = ""

    def read(self, prefix: Prefix) -> str:
        if self.kind == "folder":
            unix = prefix.unix_path(self.where)
            if not unix.is_dir():
                return ABSENT
            return ", ".join(sorted(path.name for path in unix.iterdir())) or EMPTY
        if self.kind in ("list", "menu"):
            data = machine_state.file_bytes(prefix, self.where)
            if data is None:
                return ABSENT
            # The word processor keeps its menu in the system's code page.
            lines = data.decode("cp932" if self.kind == "menu" else "utf-8").splitlines()
            if self.kind == "menu":
                lines = [line[len(MENU_ITEM):] for line in lines if line.startswith(MENU_ITEM)]
            return ", ".join(lines) or EMPTY
        values = machine_state.registry_values(prefix, self.where)
        if values is None:
            return ABSENT
        if self.kind == "value":
            return values.get(self.name, ABSENT)
        return ", ".join(f"{name}={data}" for name, data in sorted(values.items())) or EMPTY


TRACES = [
    Trace("Word's Startup folder", word_startup(USER, LAYOUT), "folder"),
    Trace("Word's Startup folder of Office", office_folder(11) + r"\STARTUP", "folder"),
    Trace("Excel's XLStart folder", excel_xlstart(USER, LAYOUT), "folder"),
    Trace("Excel's XLSTART folder of Office", office_folder(11) + r"\XLSTART", "folder"),
    Trace("Word's add-in list (stand-in)", WORD_ADDINS, "list"),
    Trace("Excel's add-in list (stand-in)", EXCEL_ADDINS, "list"),
    Trace("PowerPoint's registration", POWERPOINT_REGISTRATION, "key"),
    Trace("Acrobat's plug-in folder", ACROBAT_PLUGINS + r"\VELTA", "folder"),
    Trace("Reader's plug-in folder", READER_PLUGINS + r"\VELTA", "folder"),
    Trace("INSTALLED PLUGINS", SYSTEM_INFO, "value", "INSTALLED PLUGINS"),
    Trace("PELIX's menu (pelixapl.ini)", MENU_FILE, "menu"),
    Trace("install records", INSTALL_RECORD, "key"),
    Trace("ReturnNo", LINKPREP_KEY, "value", "ReturnNo"),
]


def snapshot(prefix: Prefix) -> list[str]:
    """What each trace reads now, in the order of TRACES."""
    return [trace.read(prefix) for trace in TRACES]


def _width(text: str) -> int:
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


def _padded(text: str, width: int) -> str:
    return text + " " * (width - _width(text))


def table(states: dict[str, list[str]]) -> str:
    """One line per trace and a column per state (before, then after each
    run); a trace that changed is marked with *. Where each lies, below."""
    headers = ["", "what", *states]
    columns = list(states.values())
    lines = [headers] + [
        ["*" if len({column[i] for column in columns}) > 1 else "", trace.what,
         *(column[i] for column in columns)]
        for i, trace in enumerate(TRACES)]
    widths = [max(_width(line[i]) for line in lines) for i in range(len(headers))]
    rows = ["  ".join(_padded(cell, width) for cell, width in zip(line, widths)).rstrip()
            for line in lines]
    where = [f"  {trace.what}: {trace.where}" + (f" \"{trace.name}\"" if trace.name else "")
             for trace in TRACES]
    return "\n".join(rows + ["", "where:"] + where)
