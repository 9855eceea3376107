r"""Links planted where the program deletes or writes, by a user with a
user's rights (a Unix link stands in for a junction: Wine lists it as a
reparse point): the program deletes and writes on handles opened without
following a link, so nothing of the user's is deleted or overwritten
through one. Each run is judged by the whole machine."""
import posixpath
import sys
from pathlib import Path

from plugin_fixture import (READER_PLUGINS, READER_VELACRO, RECORD, VELACRO_TEXT, plugin_machine,
                            record)
from rig.profiles import USER, USER_SHELL_FOLDERS_KEY
from rig.snapshot import KEY, Changes, text_file, value_name
from rig.wine import Prefix
from rig.word_machine import word_machine
from scenario import Run, Scenario, Watcher, box
from texts import READER_TITLE, READER_UNINSTALL_FAILED_EN
from word_fixture import RETURN_NO

LINK_PLANTER = Path(__file__).resolve().parent / "link_planter.py"
VICTIM = r"C:\Victim"
PRECIOUS = VICTIM + r"\precious.txt"
PRECIOUS_TEXT = "the user's precious file\r\n"
READER_VELTA = READER_PLUGINS + r"\VELTA"
# Enough files for the look over the folder to take a while after it opens
# the subfolder: the link is planted by then.
SUBFOLDER = "Sub"
SUBFOLDER_FILES = 200
# Listed before "Sub" and "VELACRO.API": the walk meets it first.
PLANTED = READER_VELTA + r"\Elsewhere"


def relative_link(link: str, target: str) -> str:
    """What a relative Unix link from link to target holds, both on drive C."""
    def unix(path: str) -> str:
        return "/" + path[3:].replace("\\", "/")
    return posixpath.relpath(unix(target), posixpath.dirname(unix(link)))


def plants_link_when_subfolder_opens(prefix: Prefix) -> list[str]:
    return [sys.executable, str(LINK_PLANTER), str(prefix.unix_path(READER_VELTA)), SUBFOLDER,
            PLANTED.rpartition("\\")[2], relative_link(PLANTED, VICTIM)]


def victims_file() -> str:
    return f"file {PRECIOUS}\n  {PRECIOUS_TEXT.rstrip()}\n"


def plugin_folder_with_subfolder() -> str:
    files = "".join(f"file {READER_VELTA}\\{SUBFOLDER}\\page{number:03}.txt\n  a page\n"
                    for number in range(SUBFOLDER_FILES))
    return f"file {READER_VELACRO}\n  {VELACRO_TEXT.rstrip()}\n" + files


# The user's own application data on D:, where every user may make folders;
# Alice's profile there is a link to a folder of someone else's, which holds
# a template of the product's name.
APP_DATA_ON_D = rf"D:\users\{USER}\AppData\Roaming"
KEEP = r"C:\Keep4"
KEPT_TEMPLATE = KEEP + r"\AppData\Roaming\Microsoft\Word\Startup\VELTA130.dot"
KEPT_TEXT = "a template someone keeps\r\n"
APP_DATA_ON_ANOTHER_DRIVE = rf"""
drive D
registry
  {USER_SHELL_FOLDERS_KEY}
    AppData = expand:{APP_DATA_ON_D}
folder {APP_DATA_ON_D}\Microsoft\Word\Startup
link D:\users\Alice {KEEP}
file {KEPT_TEMPLATE}
  {KEPT_TEXT.rstrip()}
"""

LINKS = [
    Scenario("U -AR while a watcher plants a link to the user's folder in the plug-in folder the"
             " moment the program opens its subfolder: the link is refused and nothing is"
             " deleted on either side of it",
             plugin_machine(japanese_texts=False, record_before=0x3) + victims_file() +
             plugin_folder_with_subfolder(),
             [Run(args=["U", "-AR"], script=["click:OK"],
                  boxes=[box(READER_TITLE["en"], READER_UNINSTALL_FAILED_EN)], exit_code=0,
                  watchers=[Watcher(plants_link_when_subfolder_opens)],
                  changes=Changes(added={PLANTED: "link to " + relative_link(PLANTED, VICTIM)}))]),
    Scenario("-AR with the plug-in's name a link to a file of the user's: the plug-in takes the"
             " link's place, the user's file keeps its content",
             plugin_machine(japanese_texts=False, record_before=0x1) + victims_file() +
             f"link {READER_VELACRO} {PRECIOUS}\n",
             [Run(args=["-AR"], exit_code=0,
                  changes=Changes(changed={READER_VELACRO: text_file(VELACRO_TEXT),
                                           value_name(*RECORD): record(0x3)}))]),
    Scenario("U-All with the application data on D:, where Alice's profile is a link to someone"
             " else's folder: the template there stays",
             word_machine("en", other_users=("Alice",)) + APP_DATA_ON_ANOTHER_DRIVE,
             [Run(args=["U-All"], exit_code=0,
                  changes=Changes(added={RETURN_NO[0]: KEY, value_name(*RETURN_NO): "0"}))]),
]
