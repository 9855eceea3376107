"""The Word 2003 machine of the demo and the e2e journeys: the product with
every component and its help file, Word 2003 with its Startup folder in the
user's profile, the product's Word template beside the program, and a state
folder for the Office stand-in."""
from .machine import APPDATA, PROGRAM_FOLDER

STARTUP_FOLDER = APPDATA + r"\Microsoft\Word\Startup"
PLACED_TEMPLATE = STARTUP_FOLDER + r"\VELTA130.dot"
TEMPLATE_TEXT = "VELTA130.dot as shipped\r\n"
STAND_IN_STATE = r"C:\StandIn"
WORD_ADDINS = STAND_IN_STATE + r"\word-addins.txt"
PRODUCT_KEY = r"HKCU\SOFTWARE\Meridon\VELTA\V13.0"

LANG_LINES = {"en": "", "ja": "Lang=JPN"}

MACHINE = r"""
language {language}
product C:\Program Files\Meridon\VELTA\System
components all
component-library program
help-file
vida.ini
  [Vida]
  {lang_line}
  InstType=0
registry
  HKLM\Software\Microsoft\Office\11.0\Word\InstallRoot
    Path = C:\Program Files\Microsoft Office\OFFICE11\
  # The product's installer makes its key; the program's records go below it.
  {product_key}
  HKCU\Software\LinkPrepStandIns\Office
    StateFolder = {state}
folder C:\Program Files\Microsoft Office\OFFICE11
folder {startup}
folder {state}
file {program}\VELTA130.dot
  VELTA130.dot as shipped
"""

COORDINATED = r"""
file {placed}
  VELTA130.dot as shipped
"""


def word_machine(language: str = "en", coordinated: bool = False) -> str:
    """The description; coordinated: the template lies in the Startup folder already."""
    text = MACHINE + (COORDINATED if coordinated else "")
    return text.format(language=language, lang_line=LANG_LINES[language],
                       product_key=PRODUCT_KEY, state=STAND_IN_STATE, startup=STARTUP_FOLDER,
                       program=PROGRAM_FOLDER, placed=PLACED_TEMPLATE)
