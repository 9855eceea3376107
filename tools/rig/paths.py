"""Where the rig finds the build and keeps what it makes."""
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
BUILD = REPO / "build"
WIN32_BUILD = BUILD / "win32"
WINE_CACHE = BUILD / "wine"

LINKPREP_EXE = WIN32_BUILD / "src" / "platform" / "win32" / "linkprep.exe"
STANDINS = WIN32_BUILD / "tests" / "standins"
UIDRIVER_EXE = STANDINS / "uidriver" / "uidriver.exe"
BOXSHOW_EXE = STANDINS / "boxshow" / "boxshow.exe"
OFFICESTUB_EXE = STANDINS / "office" / "officestub.exe"
PINSTALL_EXE = STANDINS / "pinstall" / "pinstall.exe"
READERWIN_EXE = STANDINS / "readerwin" / "readerwin.exe"
HOLDFOLDER_EXE = STANDINS / "holdfolder" / "holdfolder.exe"
HOLDNAME_EXE = STANDINS / "holdname" / "holdname.exe"
DEAFPIPE_EXE = STANDINS / "deafpipe" / "deafpipe.exe"
STARTPAIRS_EXE = STANDINS / "startpairs.exe"
PLANT_DLL = STANDINS / "plant.dll"
HELP_FILE = STANDINS / "help" / "source" / "velta13.chm"
VOZAZOZI_DLL = STANDINS / "vozazozi.dll"
WIN32_TESTS_EXE = WIN32_BUILD / "tests" / "win32" / "linkprep_win32_tests.exe"


def windows_path(path: Path) -> str:
    """The path as a Wine program sees it: drive Z: is the Unix root."""
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")
