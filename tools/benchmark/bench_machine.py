"""The machine the benchmark runs on: the rig's Word 2003 machine (the
product with every component, Word 2003 registered with the Office stand-in
and not running, the template beside the program) with Reader 7 and the
product's plug-in beside the program, the benchmark's programs in the
program's folder, and a process that keeps the machine warm. User profiles
are added for the sweeps."""
import shutil
from pathlib import Path

from rig import machine, wine
from rig.paths import OFFICESTUB_EXE
from rig.word_machine import STARTUP_FOLDER, TEMPLATE_TEXT, word_machine

from . import programs

# Where a profile's Word Startup folder lies below the profile, as on the
# current user's profile of a Wine machine.
PROFILE_STARTUP_TAIL = ("AppData", "Roaming", "Microsoft", "Word", "Startup")
TEMPLATE_NAME = "VELTA130.dot"
# One profile in this many holds the template, for the sweep to find.
SEEDED_EVERY = 100

READER_FOLDER = r"C:\Program Files (x86)\Adobe\Reader 7.0\Reader"
PLUGIN_FOLDER = READER_FOLDER + r"\plug_ins\VELTA"
PLUGIN_NAME = "VELACRO.API"
PLUGIN_TEXT = "VELACRO.API as shipped\r\n"

READER = r"""
registry
  HKLM\Software\Adobe\Acrobat Reader\7.0\InstallPath
    @ = {reader}
  HKLM\SOFTWARE\Meridon\VELTA\V13.0\SYSTEM INFO
    INSTALLED PLUGINS = dword:0x2
file {reader}\AcroRd32.exe
file {program}\{plugin}
  {text}
"""


def prepare(path: Path, language: str, screen: str) -> wine.Prefix:
    """A running machine; stop it with stop_server()."""
    reader = READER.format(reader=READER_FOLDER, program=machine.PROGRAM_FOLDER,
                           plugin=PLUGIN_NAME, text=PLUGIN_TEXT.rstrip())
    description = machine.parse(word_machine(language) + reader)
    prefix = machine.build(description, path, screen, window_manager=False)
    try:
        prefix.run([OFFICESTUB_EXE, "/regserver", "Word", "11"], check=True)
        folder = prefix.unix_path(machine.PROGRAM_FOLDER)
        for name in programs.ALL:
            shutil.copy2(programs.BUILT / name, folder / name)
        prefix.start([programs.on_machine(programs.KEEP_WARM)])
    except Exception:
        prefix.stop_server()
        raise
    return prefix


def placed_template(prefix: wine.Prefix) -> Path:
    """The template in the current user's Word Startup folder."""
    return prefix.unix_path(STARTUP_FOLDER) / TEMPLATE_NAME


def plugin_folder(prefix: wine.Prefix) -> Path:
    """The product's plug-in folder below Reader's."""
    return prefix.unix_path(PLUGIN_FOLDER)


def place_plugin(prefix: wine.Prefix) -> None:
    """The plug-in folder as an installation leaves it, for a removal to take away."""
    folder = plugin_folder(prefix)
    folder.mkdir(parents=True, exist_ok=True)
    (folder / PLUGIN_NAME).write_bytes(PLUGIN_TEXT.encode("ascii"))


class Profiles:
    """Other users' profiles beside the current user's, each with its Word
    Startup folder; every SEEDED_EVERY-th holds the template."""

    def __init__(self, prefix: wine.Prefix):
        self._users = prefix.drive_c / "users"
        self.count = 0
        self._seeded: list[Path] = []

    def grow_to(self, count: int) -> None:
        for number in range(self.count + 1, count + 1):
            startup = self._users.joinpath(f"bench{number:05d}", *PROFILE_STARTUP_TAIL)
            startup.mkdir(parents=True, exist_ok=True)
            if number % SEEDED_EVERY == 0:
                self._seeded.append(startup / TEMPLATE_NAME)
        self.count = max(self.count, count)
        self.reseed()

    def reseed(self) -> None:
        """Puts back every seeded template that a run took away."""
        for template in self._seeded:
            if not template.exists():
                template.write_bytes(TEMPLATE_TEXT.encode("ascii"))

    def templates_present(self) -> int:
        """How many profiles hold the template now, the current user's included."""
        return sum(1 for _ in self._users.glob("*/" + "/".join(PROFILE_STARTUP_TAIL) + "/" +
                                               TEMPLATE_NAME))
