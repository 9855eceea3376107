"""The Excel journeys' machine: the product with every component and its
help file, Office 2003 with Word and Excel as its installer leaves them,
Word's Startup and Excel's XLStart folder in the user's profile (each
application makes its own when it first runs), the product's template and
add-in beside the program, a folder of its own for an unattended
installation; the records the program writes, and the Office stand-in
playing Excel 2003."""
from rig.machine import PROGRAM_FILES, PROGRAM_FOLDER, office_folder
from rig.paths import OFFICESTUB_EXE, windows_path
from rig.profiles import app_data
from rig.word_machine import (LANG_LINES, PRODUCT_KEY, STAND_IN_STATE, STARTUP_FOLDER,
                              TEMPLATE_TEXT)
from scenario import Command
from word_fixture import OWN_FOLDER

USER_XLSTART = app_data() + r"\Microsoft\Excel\XLStart"
PLACED_ADDIN = USER_XLSTART + r"\VELTA130.xla"
# As Office's installer names the machine-wide folder.
MACHINE_ADDIN = office_folder(11) + r"\XLSTART\VELTA130.xla"
OWN_ADDIN = OWN_FOLDER + r"\VELTA130.xla"
ADDIN_TEXT = "VELTA130.xla as shipped\r\n"
EARLIER_ADDIN_TEXT = "VELTA130.xla of an earlier installation\r\n"
EXCEL_ADDINS = STAND_IN_STATE + r"\excel-addins.txt"
EXCEL_RECORD = (PRODUCT_KEY + r"\CLIENT\INSTALLINFO", "MS-Excel")
# Excel's memory of an add-in it lists without installing it.
REMEMBERED_OWN_ADDIN = (r"HKCU\Software\Microsoft\Office\11.0\Excel\Add-in Manager", OWN_ADDIN)
# Access denied: a start the user may not make; Wine has a text for it.
REFUSED_START = 0x80070005

MACHINE = r"""
language {language}
product {program_files}\Meridon\VELTA\System
components all
component-library program
help-file
office 11 word excel
vida.ini
  [Vida]
  {lang_line}
  InstType={inst_type}
registry
  # The product's installer makes its key; the program's records go below it.
  {product_key}
  HKCU\Software\LinkPrepStandIns\Office
    StateFolder = {state}
{refusal}folder {word_startup}
folder {user_xlstart}
folder {state}
folder {own}
file {program}\VELTA130.dot
  {template}
file {program}\VELTA130.xla{shipped_attributes}
  {addin}
"""


def excel_machine(language: str = "en", inst_type: int = 0, refuses_to_start: bool = False,
                  placed: tuple[str, ...] = (), shipped_read_only: bool = False) -> str:
    """The description; refuses_to_start: Excel.Application does not start;
    placed: where an earlier installation left the add-in; shipped_read_only:
    the add-in beside the program is read-only, as a CD or a locked-down
    share leaves it."""
    refusal = f"    RefuseExcel = dword:{REFUSED_START:#x}\n" if refuses_to_start else ""
    text = MACHINE.format(language=language, program_files=PROGRAM_FILES,
                          lang_line=LANG_LINES[language], inst_type=inst_type,
                          product_key=PRODUCT_KEY, state=STAND_IN_STATE, refusal=refusal,
                          word_startup=STARTUP_FOLDER, user_xlstart=USER_XLSTART,
                          own=OWN_FOLDER, program=PROGRAM_FOLDER,
                          template=TEMPLATE_TEXT.rstrip(), addin=ADDIN_TEXT.rstrip(),
                          shipped_attributes=" readonly" if shipped_read_only else "")
    return text + "".join(f"file {path}\n  {EARLIER_ADDIN_TEXT.rstrip()}\n" for path in placed)


REGISTER_EXCEL = Command([windows_path(OFFICESTUB_EXE), "/regserver", "Excel", "11"])
