r"""What the program takes from others and never lets them turn against the
machine: folders from settings that would fold to a drive's root, the word
processor's installer from a folder a user may write, a single-instance
name held by another kind of object, a console that never reads. Each run
is judged by the whole machine."""
from hardening_scenarios import (NO_STARTUP_FOLDER, OPTIONS_KEY, ROOT_TEMPLATE, SETTINGS_PROBLEM,
                                 USERS_FILE, not_a_folder)
from plugin_fixture import MENU, MENU_FILE, SYSTEM_FOLDER, plugin_machine
from rig.machine import PROGRAM_EXE
from rig.paths import DEAFPIPE_EXE, HOLDNAME_EXE, windows_path
from rig.snapshot import Changes, text_file, value_name
from rig.word_machine import PLACED_TEMPLATE, PRODUCT_KEY, TEMPLATE_TEXT
from scenario import Command, Run, Scenario
from word_fixture import word_machine

RECORD_KEY = PRODUCT_KEY + r"\CLIENT\INSTALLINFO"
RECORD = value_name(RECORD_KEY, "MS-Word")
# Texts the system folds to the root of C: once the program appends "\VELTA130.dot".
ROOT_IN_DISGUISE = [r"C:\<\..", "C:\\\t\\..", r'C:\"\..', r"C:\?\..", "\\??\\C:\\"]

# A folder any user may write to, on the user's own search path.
USER_TOOLS = r"C:\users\Public\Tools"
MACHINE_TOOLS = r"C:\PELIX Tools"
LOG = r"C:\Logs\linkprep.log"
NOT_FOUND = "program not found: pinstall.exe is in none of the folders an administrator controls"
MACHINE_ENVIRONMENT = r"HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment"

MUTEX_NAME = "Velta130.SetupAppTrans"
HOLDNAME = windows_path(HOLDNAME_EXE)
DEAFPIPE = windows_path(DEAFPIPE_EXE)


def users_root_file(text: str) -> str:
    return text + f"file {ROOT_TEMPLATE}\n  {USERS_FILE.rstrip()}\n"


def startup_path(value: str) -> str:
    return users_root_file(word_machine()) + f"registry\n  {OPTIONS_KEY}\n    STARTUP-PATH = {value}\n"


def recorded(value: str) -> str:
    return users_root_file(word_machine()) + f"registry\n  {RECORD_KEY}\n    MS-Word = {value}\n"


def installer_machine(installer_folder: str, registry: str) -> str:
    """The word processor's machine without the installer in the product's
    folder: it lies in installer_folder alone."""
    text = plugin_machine(japanese_texts=False, adobe=False)
    own = f"pelix-installer {SYSTEM_FOLDER}\n"
    assert own in text, "the word processor's machine has changed"
    return (text.replace(own, f"pelix-installer {installer_folder}\n") +
            f"folder C:\\Logs\nregistry\n{registry}")


def installer_log(folder: str) -> str:
    return folder + r"\pinstall.log"


def shown(value: str) -> str:
    return value.replace("\t", "<TAB>")


TRUST = [
    # Word loads from the folder its option names: no other Startup folder stands in.
    *[Scenario(f"a STARTUP-PATH of {shown(value)} names no folder: -W tells that no Startup"
               " folder is set, U -W that Word's settings are wrong, and nothing changes",
               startup_path(value),
               [Run(args=["-W"], script=["click:OK"], boxes=[NO_STARTUP_FOLDER], exit_code=0,
                    changes=Changes()),
                Run(args=["U", "-W"], script=["click:OK"], boxes=[SETTINGS_PROBLEM], exit_code=0,
                    changes=Changes())])
      for value in ROOT_IN_DISGUISE],
    Scenario(r'-W "C:\<\.." names no folder: a box naming the word typed, nothing changes',
             users_root_file(word_machine()),
             [Run(args=["-W", r"C:\<\.."], script=["click:OK"], boxes=[not_a_folder(r"C:\<\..")],
                  exit_code=0, changes=Changes())]),
    Scenario(r'a record MS-Word of C:\"\.. names no folder: U -W tells of the settings and'
             " changes nothing; -W installs into the user's Startup folder",
             recorded(r'C:\"\..'),
             [Run(args=["U", "-W"], script=["click:OK"], boxes=[SETTINGS_PROBLEM], exit_code=0,
                  changes=Changes()),
              Run(args=["-W"], exit_code=0,
                  changes=Changes(added={PLACED_TEMPLATE: text_file(TEMPLATE_TEXT)},
                                  changed={RECORD: ""}))]),
    Scenario("-O and U-All with pinstall.exe only on the user's search path: it is never started,"
             " and the log says none was found",
             installer_machine(USER_TOOLS, f"  HKCU\\Environment\n    PATH = {USER_TOOLS}\n"),
             [Run(args=["/quiet", "/log:" + LOG, "-O"], exit_code=0,
                  files={installer_log(USER_TOOLS): None, MENU_FILE: MENU},
                  files_holding={LOG: [NOT_FOUND, "exit code 0 (done)"]}),
              Run(args=["U-All"], exit_code=0,
                  files={installer_log(USER_TOOLS): None, MENU_FILE: MENU})]),
    Scenario("-O with pinstall.exe in a folder of the machine's search path: started from there",
             installer_machine(MACHINE_TOOLS,
                               f"  {MACHINE_ENVIRONMENT}\n"
                               f"    PATH = expand:%SystemRoot%\\system32;%SystemRoot%;"
                               f"{MACHINE_TOOLS}\n"),
             [Run(args=["/quiet", "/log:" + LOG, "-O"], exit_code=0,
                  files={installer_log(MACHINE_TOOLS): "pinstall.exe -S\r\n"},
                  files_holding={LOG: [f"program started: {MACHINE_TOOLS}\\pinstall.exe with the"
                                       " command line pinstall.exe -S"]})]),
    Scenario("/quiet -W while another program holds an event under the mutex's name: the copy"
             " ends with 1618, doing nothing",
             word_machine(),
             [Run(args=["/quiet", "-W"], exit_code=1618, changes=Changes())],
             before=[Command([HOLDNAME, MUTEX_NAME, "120"], background=True),
                     Command([HOLDNAME, "/wait", MUTEX_NAME])],
             after=[Command([HOLDNAME, "/stop"])]),
    Scenario("30,000 characters as a bad switch, the output a full pipe nobody reads: the run"
             " ends with 87 within the limit",
             word_machine(),
             [Run(program=DEAFPIPE, args=["30", PROGRAM_EXE, "/" + "x" * 30000, "-W"],
                  exit_code=87, timeout=60, changes=Changes())]),
]
