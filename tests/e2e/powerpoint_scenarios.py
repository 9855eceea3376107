"""PowerPoint: the add-in registered below PowerPoint's AddIns key, from the
command line and from the dialog, judged by the registry the program sees
(the 32-bit view) and by the files afterwards."""
from rig.machine import PROGRAM_FILES, PROGRAM_FOLDER
from rig.profiles import app_data
from rig.word_machine import PRODUCT_KEY
from scenario import Run, Scenario, box
from setup_form import setup_form
from texts import CLOSING, TITLE_EN

SHIPPED = PROGRAM_FOLDER + r"\VELTA130.ppa"
SHIPPED_TEXT = "VELTA130.ppa as shipped\r\n"
OWN_FOLDER = r"C:\Some Folder"
OWN_COPY = OWN_FOLDER + r"\VELTA130.ppa"
RECORD = (PRODUCT_KEY + r"\CLIENT\INSTALLINFO", "MS-PowerPoint")
POWERPOINT_TITLE_EN = "VELTA/PowerPoint Translation"
OTHER_VERSION_QUESTION_EN = (
    "The VELTA PowerPoint coordinated function of other version was detected.\r\n"
    "\r\n"
    "Uninstall it? (Recommended to uninstall.)")


def registration(hive: str, version: str = "11.0", name: str = "VELTA130") -> str:
    return rf"{hive}\Software\Microsoft\Office\{version}\PowerPoint\AddIns\{name}"


def registered(hive: str, path: str | None, version: str = "11.0") -> dict:
    """The registration's two values as the registry holds them; None: absent."""
    auto_load = None if path is None else "dword:ffffffff"
    return {(registration(hive, version), "Path"): path,
            (registration(hive, version), "AutoLoad"): auto_load}


MACHINE = r"""
language en
product {program_files}\Meridon\VELTA\System
components all
component-library program
help-file
office 11 powerpoint
vida.ini
  [Vida]
  InstType={inst_type}
{addin}registry
  # The product's installer makes its key; the program's records go below it.
  {product_key}
folder {own_folder}
file {shipped}
  {shipped_text}
"""


def powerpoint_machine(inst_type: int = 0, addin: str = "", extra: str = "") -> str:
    """PowerPoint 2003 as its installer leaves it, never yet started: nothing
    of it in the user's hive. addin: lines of [Addin] in Vida.ini."""
    addin_section = "  [Addin]\n" + addin if addin else ""
    return MACHINE.format(program_files=PROGRAM_FILES, inst_type=inst_type, addin=addin_section,
                          product_key=PRODUCT_KEY, own_folder=OWN_FOLDER, shipped=SHIPPED,
                          shipped_text=SHIPPED_TEXT.rstrip()) + extra


def earlier_registration(hive: str, version: str, name: str = "VELTA130",
                         path: str = r"C:\Old\VELTA130.ppa") -> str:
    """A registration an earlier installation left, as the registry directive has it."""
    return f"  {registration(hive, version, name)}\n    Path = {path}\n    AutoLoad = dword:0xffffffff\n"


def dialog(ticked: bool) -> dict:
    return setup_form("en", installed={"PowerPoint": "PowerPoint 2003"},
                      ticked=("PowerPoint",) if ticked else ())


CLOSING_BOX = box(TITLE_EN, CLOSING["en"], icon="information")
UNTOUCHED_SHIPPED = {SHIPPED: SHIPPED_TEXT}

OLDER_VERSIONS = "registry\n" + earlier_registration("HKCU", "10.0") + earlier_registration(
    "HKCU", "9.0")

OTHER_VERSION_FILE = app_data() + r"\Meridon\VELTA\7.0\P70.PPA"
OTHER_VERSIONS = ("registry\n" +
                  earlier_registration("HKCU", "11.0", "P70", OTHER_VERSION_FILE) +
                  earlier_registration("HKLM", "11.0", "P70", OTHER_VERSION_FILE) +
                  f"file {OTHER_VERSION_FILE}\n  P70.PPA of VELTA 7\n")

POWERPOINT = [
    Scenario("-P registers the shipped add-in for the user (Path, AutoLoad -1); U -P takes it away",
             powerpoint_machine(),
             [Run(args=["-P"], exit_code=0, files=UNTOUCHED_SHIPPED,
                  registry={**registered("HKCU", SHIPPED), **registered("HKLM", None),
                            RECORD: ""}),
              Run(args=["U", "-P"], exit_code=0, files=UNTOUCHED_SHIPPED,
                  registry={**registered("HKCU", None), RECORD: None})]),
    Scenario("-P with InstType 1 registers the shipped add-in for the machine; U -P takes it away",
             powerpoint_machine(inst_type=1),
             [Run(args=["-P"], exit_code=0,
                  registry={**registered("HKLM", SHIPPED), **registered("HKCU", None),
                            RECORD: ""}),
              Run(args=["U", "-P"], exit_code=0,
                  registry={**registered("HKLM", None), RECORD: None})]),
    # Installing clears the newest earlier registration; removing, every one.
    Scenario("-P with a folder copies the add-in there and registers it from there; U -P removes"
             " both and the older versions' registrations",
             powerpoint_machine(extra=OLDER_VERSIONS),
             [Run(args=["-P", OWN_FOLDER], exit_code=0,
                  files={OWN_COPY: SHIPPED_TEXT, **UNTOUCHED_SHIPPED},
                  registry={**registered("HKCU", OWN_COPY), **registered("HKLM", None),
                            **registered("HKCU", None, "10.0"),
                            **registered("HKCU", r"C:\Old\VELTA130.ppa", "9.0"),
                            RECORD: OWN_FOLDER}),
              Run(args=["U", "-P"], exit_code=0,
                  files={OWN_COPY: None, **UNTOUCHED_SHIPPED},
                  registry={**registered("HKCU", None), **registered("HKCU", None, "9.0"),
                            RECORD: None})]),
    Scenario("U -P finds the registration an older PowerPoint version left",
             powerpoint_machine(extra="registry\n" + earlier_registration("HKCU", "10.0")),
             [Run(args=["U", "-P"], exit_code=0,
                  registry=registered("HKCU", None, "10.0"))]),
    Scenario("-P: another version's add-in is found, and Yes removes its file and registrations",
             powerpoint_machine(addin="  VELTA130=VELTA130\n  VELTA70=a,b,P70\n",
                                extra=OTHER_VERSIONS),
             [Run(args=["-P"], script=["click:Yes"], exit_code=0,
                  boxes=[box(POWERPOINT_TITLE_EN, OTHER_VERSION_QUESTION_EN,
                             buttons=("Yes", "No"), icon="information", default="Yes")],
                  files={OTHER_VERSION_FILE: None, **UNTOUCHED_SHIPPED},
                  registry={(registration("HKCU", "11.0", "P70"), "Path"): None,
                            (registration("HKLM", "11.0", "P70"), "Path"): None,
                            **registered("HKCU", SHIPPED)})]),
    Scenario("dialog: PowerPoint ticked and OK registers the add-in; cleared and OK removes it",
             powerpoint_machine(),
             [Run(script=["tick:PowerPoint", "click:OK", "click:OK"], dialogs=[dialog(False)],
                  boxes=[CLOSING_BOX], exit_code=0, files=UNTOUCHED_SHIPPED,
                  registry={**registered("HKCU", SHIPPED), RECORD: None}),
              Run(script=["untick:PowerPoint", "click:OK", "click:OK"], dialogs=[dialog(True)],
                  boxes=[CLOSING_BOX], exit_code=0, files=UNTOUCHED_SHIPPED,
                  registry=registered("HKCU", None))]),
]
