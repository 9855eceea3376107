"""The benchmark's own Windows programs, built beside linkprep.exe, and where
they lie on the benchmark machine: in the program's folder, beside
linkprep.exe, so that both find their files the same way."""
from rig.machine import PROGRAM_EXE, PROGRAM_FOLDER
from rig.paths import WIN32_BUILD

BUILT = WIN32_BUILD / "tools" / "benchmark"

EMPTY = "floor_empty.exe"
HIDDEN_WINDOW = "floor_hidden_window.exe"
SILENT_WORD = "floor_silent_word.exe"
DIALOG_CONTROLS = "floor_dialog_controls.exe"
PLUGIN_REMOVAL = "floor_plugin_removal.exe"
PROFILE_SWEEP = "floor_profile_sweep.exe"
VISIBLE_AFTER = "visible_after.exe"
KEEP_WARM = "keep_warm.exe"

ALL = [EMPTY, HIDDEN_WINDOW, SILENT_WORD, DIALOG_CONTROLS, PLUGIN_REMOVAL, PROFILE_SWEEP,
       VISIBLE_AFTER, KEEP_WARM]

LINKPREP = PROGRAM_EXE


def on_machine(name: str) -> str:
    """The Windows path of one of the benchmark's programs on the machine."""
    return PROGRAM_FOLDER + "\\" + name


def missing() -> list[str]:
    return [name for name in ALL if not (BUILT / name).exists()]
