"""The machine of the Word journeys: the product with every component and its
help file, Word 2003 with its Startup folder in the user's profile, and the
product's Word template beside the program."""
from rig.machine import APPDATA, PROGRAM_FOLDER
from rig.paths import OFFICESTUB_EXE, windows_path
from scenario import Command

STARTUP_FOLDER = APPDATA + r"\Microsoft\Word\Startup"
PLACED_TEMPLATE = STARTUP_FOLDER + r"\VELTA130.dot"
TEMPLATE_TEXT = "VELTA130.dot as shipped\r\n"
OWN_FOLDER = r"C:\Some Folder"
STAND_IN_STATE = r"C:\StandIn"
WORD_ADDINS = STAND_IN_STATE + r"\word-addins.txt"

PRODUCT_KEY = r"HKCU\SOFTWARE\Meridon\VELTA\V13.0"
RETURN_NO = (PRODUCT_KEY + r"\LINKPREP", "ReturnNo")
WORD_RECORD = (PRODUCT_KEY + r"\CLIENT\INSTALLINFO", "MS-Word")

LANG_LINES = {"en": "InstType=0", "ja": "Lang=JPN"}

MACHINE = r"""
language {language}
product C:\Program Files\Meridon\VELTA\System
components all
component-library program
help-file
vida.ini
  [Vida]
  {lang_line}
registry
  HKLM\Software\Microsoft\Office\11.0\Word\InstallRoot
    Path = C:\Program Files\Microsoft Office\OFFICE11\
  # The product's installer makes its key; the records go below it.
  {product_key}
  HKCU\Software\LinkPrepStandIns\Office
    StateFolder = {state}
folder C:\Program Files\Microsoft Office\OFFICE11
folder {startup}
folder {state}
folder {own_folder}
file {program}\VELTA130.dot
  VELTA130.dot as shipped
"""

COORDINATED = r"""
file {placed}
  VELTA130.dot as shipped
"""


def word_machine(language: str = "en", coordinated: bool = False) -> str:
    """coordinated: the template lies in the Startup folder already."""
    text = MACHINE + (COORDINATED if coordinated else "")
    return text.format(language=language, lang_line=LANG_LINES[language],
                       product_key=PRODUCT_KEY, state=STAND_IN_STATE, startup=STARTUP_FOLDER,
                       own_folder=OWN_FOLDER, program=PROGRAM_FOLDER, placed=PLACED_TEMPLATE)


OFFICESTUB = windows_path(OFFICESTUB_EXE)
REGISTER_WORD = Command([OFFICESTUB, "/regserver", "Word", "11"])
# Registered, started as the user would have it open, and waited for.
WORD_RUNNING = [REGISTER_WORD,
                Command([OFFICESTUB, "/run", "Word", "11"], background=True),
                Command([OFFICESTUB, "/wait", "Word", "11"])]
STOP_WORD = Command([OFFICESTUB, "/stop", "Word", "11"])
