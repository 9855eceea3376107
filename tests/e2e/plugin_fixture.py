r"""The machine of the plug-in and word-processor journeys: a Japanese system
with the product (its Acrobat, Reader and word-processor components, its
word-processor installer in its system folder), Acrobat 7 and Reader 7 as Adobe's installers leave them (in
C:\Program Files (x86)\Adobe\Acrobat 7.0, each with its plug_ins folder and
a plug-in of Adobe's own), and PELIX 2002 with its menu file. Nothing of
Office."""
from rig.machine import PROGRAM_FILES, PROGRAM_FOLDER
from rig.word_machine import PRODUCT_KEY

SYSTEM_FOLDER = PROGRAM_FILES + r"\Meridon\VELTA\System"
SYSTEM_INFO = r"HKLM\SOFTWARE\Meridon\VELTA\V13.0\SYSTEM INFO"
RECORD = (SYSTEM_INFO, "INSTALLED PLUGINS")
ADOBE_FOLDER = PROGRAM_FILES + r"\Adobe\Acrobat 7.0"
ACROBAT_PLUGINS = ADOBE_FOLDER + r"\Acrobat\plug_ins"
READER_PLUGINS = ADOBE_FOLDER + r"\Reader\plug_ins"
ACROBAT_VELACRO = ACROBAT_PLUGINS + r"\VELTA\VELACRO.API"
ACROBAT_VELACROF = ACROBAT_PLUGINS + r"\VELTA\VelAcroF.api"
READER_VELACRO = READER_PLUGINS + r"\VELTA\VELACRO.API"
ADOBES_OWN = "Annots.api of Adobe's\r\n"
VELACRO_TEXT = "VELACRO.API as shipped\r\n"
VELACROF_TEXT = "VelAcroF.api as shipped\r\n"
PELIX_FOLDER = PROGRAM_FILES + r"\Meridon\PELIX"
MENU_FILE = PELIX_FOLDER + r"\Option\pelixapl.ini"
INSTALLER_LOG = SYSTEM_FOLDER + r"\pinstall.log"

# The product type as the product's installer writes it: the bits of its
# components; the Acrobat one decides which plug-in file Acrobat takes.
OTHER_PRODUCT_TYPE = 0x1B800000
ACROBAT_PRODUCT_TYPE = 0x1F800000
# Another of the product's plug-ins is recorded already.
RECORD_BEFORE = 0x1

MENU_LINES = ["; PELIX アプリケーション ﾒﾆｭｰ", "[APL1]", "ITEM=電卓", "EXE=calc.exe"]
# The menu file in the system's code page, as the word processor keeps it.
MENU = "".join(line + "\r\n" for line in MENU_LINES).encode("cp932")
MENU_WITH_ENTRY = MENU + "[APL2]\r\nITEM=VELTA:翻訳\r\n".encode("cp932")

MACHINE = r"""
language ja
product {system}
components acrobat reader pelix
component-library program
help-file
pelix-installer {system}
vida.ini
  [Vida]
  {lang_line}
  InstType=0
registry
  {product_key}
  {system_info}
    PRODUCT TYPE = dword:{product_type}
    INSTALLED PLUGINS = dword:{record}
  HKLM\Software\Meridon\PELIX\9.0\APPPATH
    @ = {pelix}
  HKLM\Software\Meridon\Pelix_Common\PELIXOPT
    Path = {pelix}\Option
file {pelix}\PELIX.exe
file {menu}
  {menu_lines}
file {program}\VELACRO.API
  {velacro}
file {program}\VelAcroF.api
  {velacrof}
"""

ACROBAT = r"""
registry
  HKLM\Software\Adobe\Adobe Acrobat\7.0\InstallPath
    @ = {adobe}\Acrobat
file {adobe}\Acrobat\Acrobat.exe
file {acrobat_plugins}\Annots.api
  {adobes_own}
"""

READER = r"""
registry
  HKLM\Software\Adobe\Acrobat Reader\7.0\InstallPath
    @ = {adobe}\Reader
file {adobe}\Reader\AcroRd32.exe
file {reader_plugins}\Annots.api
  {adobes_own}
"""


def plugin_machine(japanese_texts: bool = True, acrobat_type: bool = False,
                   adobe: bool = True, record_before: int = RECORD_BEFORE) -> str:
    """The description; japanese_texts: Lang=JPN in Vida.ini; acrobat_type:
    the product type with the Acrobat bit; adobe: Acrobat 7 and Reader 7
    installed; record_before: INSTALLED PLUGINS."""
    text = MACHINE + (ACROBAT + READER if adobe else "")
    return text.format(
        system=SYSTEM_FOLDER, lang_line="Lang=JPN" if japanese_texts else "",
        product_key=PRODUCT_KEY, system_info=SYSTEM_INFO,
        product_type=hex(ACROBAT_PRODUCT_TYPE if acrobat_type else OTHER_PRODUCT_TYPE),
        record=hex(record_before), pelix=PELIX_FOLDER, menu=MENU_FILE,
        menu_lines="\n  ".join(MENU_LINES), program=PROGRAM_FOLDER,
        velacro=VELACRO_TEXT.rstrip(), velacrof=VELACROF_TEXT.rstrip(), adobe=ADOBE_FOLDER,
        acrobat_plugins=ACROBAT_PLUGINS, reader_plugins=READER_PLUGINS,
        adobes_own=ADOBES_OWN.rstrip())


def record(bits: int) -> str:
    """INSTALLED PLUGINS as the registry export shows it."""
    return f"dword:{bits:08x}"
