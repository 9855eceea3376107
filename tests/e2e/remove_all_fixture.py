r"""The machine on which everything is coordinated, for the removal of
everything: a Japanese Windows with profiles in C:\Documents and Settings
(the current user's, Alice's, Bob's, All Users and Default User), the
product with every component, Office 2003 with Word, Excel and PowerPoint,
Acrobat 7 and Reader 7, and PELIX 2002 with the word processor's installer
in the product's folder. The program's texts are English.

Before its runs, it holds what installers and other users left: Word's
Startup and Excel's XLStart folders in every profile (each application
makes its own when it first runs), the template and the add-in in Alice's,
Bob's and Default User's (put there when Alice and Bob set the product up,
and by an administrator who prepared the profile of new users), a template
of Alice's own beside hers, and the folders an administrator made for the
unattended installations. The current user's coordination is made by the
program itself, in the scenario's first runs.

Without the other users, it is the demo's machine: every application the
program serves, newly installed, and nothing coordinated yet."""
from excel_fixture import ADDIN_TEXT
from plugin_fixture import (ACROBAT_PLUGINS, ADOBE_FOLDER, ADOBES_OWN, MENU_FILE, MENU_LINES,
                            OTHER_PRODUCT_TYPE, PELIX_FOLDER, READER_PLUGINS, SYSTEM_FOLDER,
                            SYSTEM_INFO, VELACRO_TEXT, VELACROF_TEXT)
from powerpoint_scenarios import SHIPPED_TEXT as PRESENTATION_ADDIN_TEXT
from rig.machine import PROGRAM_FOLDER
from rig.profiles import USER, app_data
from rig.word_machine import LANG_LINES, PRODUCT_KEY, STAND_IN_STATE, TEMPLATE_TEXT

LAYOUT = "old"
OTHER_USERS = ("Alice", "Bob")
DEFAULT_USER = "Default User"
# Every profile that has the applications' folders: the sweeps' ground.
PROFILE_OWNERS = (USER, *OTHER_USERS, DEFAULT_USER)

WORD_FOLDER = r"C:\Word Add-ins"
EXCEL_FOLDER = r"C:\Excel Add-ins"
POWERPOINT_FOLDER = r"C:\PowerPoint Add-ins"
UNATTENDED = ["-W", WORD_FOLDER, "-E", EXCEL_FOLDER, "-P", POWERPOINT_FOLDER]

TEMPLATE = "VELTA130.dot"
ADDIN = "VELTA130.xla"
PRESENTATION_ADDIN = "VELTA130.ppa"
ALICES_OWN_TEMPLATE_TEXT = "Letters.dot of Alice's\r\n"


def word_startup(user: str, layout: str = LAYOUT) -> str:
    return app_data(layout, user) + r"\Microsoft\Word\Startup"


def excel_xlstart(user: str, layout: str = LAYOUT) -> str:
    return app_data(layout, user) + r"\Microsoft\Excel\XLStart"


ALICES_OWN_TEMPLATE = word_startup("Alice") + r"\Letters.dot"
INSTALL_RECORD = PRODUCT_KEY + r"\CLIENT\INSTALLINFO"
LINKPREP_KEY = PRODUCT_KEY + r"\LINKPREP"
POWERPOINT_REGISTRATION = r"HKCU\Software\Microsoft\Office\11.0\PowerPoint\AddIns\VELTA130"
EXCEL_ADDIN_MANAGER = r"HKCU\Software\Microsoft\Office\11.0\Excel\Add-in Manager"
# Another plug-in of the product's is recorded already.
PLUGINS_BEFORE = 0x1

MACHINE = r"""
language {language}
profiles {layout} {other_users}
product {system}
components all
component-library program
help-file
pelix-installer {system}
office 11 word excel powerpoint
vida.ini
  [Vida]
  {lang_line}
  InstType=0
registry
  # The product's installer makes its key; the program's records go below it.
  {product_key}
  {system_info}
    PRODUCT TYPE = dword:{product_type:#x}
    INSTALLED PLUGINS = dword:{plugins:#x}
  HKLM\Software\Adobe\Adobe Acrobat\7.0\InstallPath
    @ = {adobe}\Acrobat
  HKLM\Software\Adobe\Acrobat Reader\7.0\InstallPath
    @ = {adobe}\Reader
  HKLM\Software\Meridon\PELIX\9.0\APPPATH
    @ = {pelix}
  HKLM\Software\Meridon\Pelix_Common\PELIXOPT
    Path = {pelix}\Option
  HKCU\Software\LinkPrepStandIns\Office
    StateFolder = {state}
folder {state}
folder {word_folder}
folder {excel_folder}
folder {powerpoint_folder}
file {program}\VELTA130.dot
  {template}
file {program}\VELTA130.xla
  {addin}
file {program}\VELTA130.ppa
  {presentation_addin}
file {program}\VELACRO.API
  {velacro}
file {program}\VelAcroF.api
  {velacrof}
file {adobe}\Acrobat\Acrobat.exe
file {acrobat_plugins}\Annots.api
  {adobes_own}
file {adobe}\Reader\AcroRd32.exe
file {reader_plugins}\Annots.api
  {adobes_own}
file {pelix}\PELIX.exe
file {menu}
  {menu_lines}
"""

PROFILE = r"""
folder {word_startup}
folder {excel_xlstart}
"""

PLACED_BY_OTHERS = r"""
file {word_startup}\VELTA130.dot
  {template}
file {excel_xlstart}\VELTA130.xla
  {addin}
"""


def everything_machine(others: bool = True, layout: str = LAYOUT, language: str = "ja",
                       texts: str = "en") -> str:
    """The description; others: the other users, and what they and an
    administrator left (without them, a machine only the current user has
    used); the profiles' layout; the system's language and that of the
    program's texts (Vida.ini)."""
    users = OTHER_USERS if others else ()
    text = MACHINE.format(
        language=language, lang_line=LANG_LINES[texts], layout=layout,
        other_users=" ".join(users), system=SYSTEM_FOLDER, product_key=PRODUCT_KEY,
        system_info=SYSTEM_INFO, product_type=OTHER_PRODUCT_TYPE, plugins=PLUGINS_BEFORE,
        adobe=ADOBE_FOLDER, pelix=PELIX_FOLDER, state=STAND_IN_STATE, word_folder=WORD_FOLDER,
        excel_folder=EXCEL_FOLDER, powerpoint_folder=POWERPOINT_FOLDER, program=PROGRAM_FOLDER,
        template=TEMPLATE_TEXT.rstrip(), addin=ADDIN_TEXT.rstrip(),
        presentation_addin=PRESENTATION_ADDIN_TEXT.rstrip(), velacro=VELACRO_TEXT.rstrip(),
        velacrof=VELACROF_TEXT.rstrip(), acrobat_plugins=ACROBAT_PLUGINS,
        reader_plugins=READER_PLUGINS, adobes_own=ADOBES_OWN.rstrip(), menu=MENU_FILE,
        menu_lines="\n  ".join(MENU_LINES))
    owners = (USER, *users, DEFAULT_USER) if others else (USER,)
    for user in owners:
        folders = {"word_startup": word_startup(user, layout),
                   "excel_xlstart": excel_xlstart(user, layout)}
        text += PROFILE.format(**folders)
        if user != USER:
            text += PLACED_BY_OTHERS.format(**folders, template=TEMPLATE_TEXT.rstrip(),
                                            addin=ADDIN_TEXT.rstrip())
    if others:
        text += f"file {ALICES_OWN_TEMPLATE}\n  {ALICES_OWN_TEMPLATE_TEXT.rstrip()}\n"
    return text
