"""The Word 2003 machine of the demo and the e2e journeys: the product with
every component and its help file, Office 2003 with Word alone, Word's
Startup folder in the user's profile (Word makes it when it first runs), the
product's Word template beside the program, and a state folder for the Office
stand-in."""
from .machine import PROGRAM_FILES, PROGRAM_FOLDER
from .profiles import USER, app_data


def startup_folder(layout: str = "new", user: str = USER) -> str:
    """A user's Word Startup folder."""
    return app_data(layout, user) + r"\Microsoft\Word\Startup"


def placed_template(layout: str = "new", user: str = USER) -> str:
    return startup_folder(layout, user) + r"\VELTA130.dot"


STARTUP_FOLDER = startup_folder()
PLACED_TEMPLATE = placed_template()
TEMPLATE_TEXT = "VELTA130.dot as shipped\r\n"
# What an earlier installation left in the Startup folder: other text than
# the shipped template's, so that an overwrite shows.
EARLIER_TEMPLATE_TEXT = "VELTA130.dot of an earlier installation\r\n"
STAND_IN_STATE = r"C:\StandIn"
WORD_ADDINS = STAND_IN_STATE + r"\word-addins.txt"
PRODUCT_KEY = r"HKCU\SOFTWARE\Meridon\VELTA\V13.0"

LANG_LINES = {"en": "", "ja": "Lang=JPN"}

MACHINE = r"""
language {language}
profiles {profiles}
product {program_files}\Meridon\VELTA\System
components all
component-library {library}
help-file
office 11 word
vida.ini
  [Vida]
  {lang_line}
  InstType=0
registry
  # The product's installer makes its key; the program's records go below it.
  {product_key}
  HKCU\Software\LinkPrepStandIns\Office
    StateFolder = {state}
folder {startup}
folder {state}
file {program}\VELTA130.dot
  {template}
"""

COORDINATED = r"""
file {placed}
  {earlier}
"""


def word_machine(language: str = "en", coordinated: bool = False, layout: str = "new",
                 other_users: tuple[str, ...] = (), library: str = "program") -> str:
    """The description; coordinated: an earlier installation left the
    template in the Startup folder; the profiles in that layout, with those
    of the other users; the component library in the program's folder or
    the product's (library: program or system)."""
    text = MACHINE + (COORDINATED if coordinated else "")
    return text.format(language=language, lang_line=LANG_LINES[language], library=library,
                       profiles=" ".join([layout, *other_users]),
                       program_files=PROGRAM_FILES, product_key=PRODUCT_KEY,
                       state=STAND_IN_STATE, startup=startup_folder(layout),
                       program=PROGRAM_FOLDER, template=TEMPLATE_TEXT.rstrip(),
                       placed=placed_template(layout), earlier=EARLIER_TEMPLATE_TEXT.rstrip())
