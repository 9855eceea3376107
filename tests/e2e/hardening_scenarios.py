"""Hardening: folders from the command line and the registry are made full
paths, and a drive's root is none; no DLL is taken from where the program is
started or from beside it; two copies started together never both go on; a
folder the program cannot look in hides nothing from a removal."""
import json

from dialog_scenarios import HELP_WINDOW, closing_box
from plugin_fixture import SYSTEM_FOLDER
from rig.machine import APPDATA, PROGRAM_EXE, PROGRAM_FOLDER
from rig.paths import HOLDFOLDER_EXE, STARTPAIRS_EXE, windows_path
from rig.wine import Prefix
from rig.snapshot import KEY, Changes, text_file, value_name
from rig.word_machine import (EARLIER_TEMPLATE_TEXT, PLACED_TEMPLATE, PRODUCT_KEY, TEMPLATE_TEXT,
                              WORD_ADDINS, startup_folder)
from scenario import TIME_LIMIT_SECONDS, Command, Run, Scenario, box
from setup_form import setup_form
from texts import WORD_TITLE
from word_fixture import REGISTER_WORD, RETURN_NO, WORD_RECORD, answer_added, word_machine

# A folder any user may write to, from which the program is started: a
# download folder, a share, a USB stick.
START_FOLDER = r"C:\users\Public\Downloads"
# What a DLL planted there would be named: DLLs the program or Windows' own
# DLLs load, and the product's component library, whose real copy lies in the
# product's system folder.
NAMES_IN_START_FOLDER = ("userenv.dll", "version.dll", "vozazozi.dll", "hhctrl.ocx",
                         "uxtheme.dll", "dwmapi.dll")
# System DLLs' names beside the program. Not shcore.dll: Wine 8 takes it from
# here natively as the target of its own shlwapi.dll's forwarded exports,
# where Windows takes it from its known DLLs (see the issue note).
NAMES_BESIDE_PROGRAM = ("userenv.dll", "version.dll", "uxtheme.dll", "dwmapi.dll", "hhctrl.ocx")

ADDINS = START_FOLDER + r"\Addins"
SYSTEM_ADDINS = SYSTEM_FOLDER + r"\Addins"
SYSTEM_TEMPLATE = SYSTEM_ADDINS + r"\VELTA130.dot"
HOLDFOLDER = windows_path(HOLDFOLDER_EXE)
# Another program (a backup, an indexer) holds Word's Startup folder open
# without sharing it: nobody can list it while the program runs.
STARTUP_HELD = [Command([HOLDFOLDER, startup_folder(), "120"], background=True),
                Command([HOLDFOLDER, "/wait", startup_folder(), str(TIME_LIMIT_SECONDS)])]
LET_GO = Command([HOLDFOLDER, "/stop"])
ROOT_TEMPLATE = r"C:\VELTA130.dot"
USERS_FILE = "a file of the user's\r\n"
OPTIONS_KEY = r"HKCU\Software\Microsoft\Office\11.0\Word\Options"
OWN_STARTUP = APPDATA + r"\My Startup"
NO_STARTUP_FOLDER = box(
    WORD_TITLE["en"],
    "[Startup] folder, where an add-in program of Microsoft Word is installed,\r\n"
    "is not configured.  Please perform the following steps to configure [Startup] folder: 1)\r\n"
    "Select [Options...] command from [Tools] menu of Microsoft Word. 2) [Options] dialog box "
    "appears.\r\n"
    "Select [File Locations] tab. 3) Select [Startup] under [File Types].\r\n"
    "4) Click [Modify] and select an appropriate folder.\r\n"
    "\r\n"
    "After configuring [Startup] folder, please reinstall.",
    buttons=("OK", "Help"))
SETTINGS_PROBLEM = box(
    WORD_TITLE["en"],
    "A problem was found in Word environment settings.\r\n"
    "\r\n"
    "[Startup] folder, where an add-in program of Microsoft Word is installed,\r\n"
    "is not configured.\r\n"
    "Please perform the following steps to verify [Startup] folder.\r\n"
    "\r\n"
    "  1) Select [Options...] command from [Tools] menu of Microsoft Word.\r\n"
    "  2) [Options] dialog box appears.  Select [File Locations] tab.\r\n"
    "  3) Select [Startup] under [File Types] to check whether the folder is correctly "
    "configured.")


def not_a_folder(typed: str) -> dict:
    """Word's box for a word after -W that names no folder of its own."""
    return box(WORD_TITLE["en"],
               "VELTA/Word Translation cannot be installed into the folder given after -W.\r\n"
               "Please give a folder below the root of a drive or a share.\r\n"
               f"  Folder: {typed}",
               buttons=("OK", "Help"))


RECORD_KEY = PRODUCT_KEY + r"\CLIENT\INSTALLINFO"
# The record's keys, which the first unattended installation makes.
RECORD_KEYS = {PRODUCT_KEY + r"\CLIENT": KEY, RECORD_KEY: KEY}

RUNS_FOLDER = r"C:\Runs"
PAIRS_REPORT = RUNS_FOLDER + r"\pairs.jsonl"
PAIRS = 20
ANOTHER_COPY = "exit code 1618 (another copy of the program is running)"


def users_file_at_the_root(text: str) -> str:
    return text + f"file {ROOT_TEMPLATE}\n  {USERS_FILE.rstrip()}\n"


def with_startup_path(text: str, value: str) -> str:
    return text + f"registry\n  {OPTIONS_KEY}\n    STARTUP-PATH = {value}\n"


def planted_machine() -> str:
    return (word_machine(library="system") +
            f"plant {START_FOLDER} {' '.join(NAMES_IN_START_FOLDER)}\n" +
            f"plant {PROGRAM_FOLDER} {' '.join(NAMES_BESIDE_PROGRAM)}\n")


def no_planted_dll_loaded(prefix: Prefix) -> list[str]:
    """Each planted DLL that was loaded left a marker beside itself."""
    found = []
    for folder in (START_FOLDER, PROGRAM_FOLDER):
        for marker in sorted(prefix.unix_path(folder).glob("*.loaded-by-*")):
            name, _, program = marker.name.partition(".loaded-by-")
            found.append(f"{folder}\\{name} was loaded by {program}")
    return found


def one_copy_went_on_each_time(prefix: Prefix) -> list[str]:
    """In every round one copy showed the dialog and ended with 0 when it was
    closed; the other showed nothing and ended at once with 1618, its log
    telling why."""
    report = prefix.unix_path(PAIRS_REPORT)
    rounds = ([json.loads(line) for line in report.read_text(encoding="utf-8").splitlines()]
              if report.is_file() else [])
    found = [] if len(rounds) == PAIRS else [f"{len(rounds)} rounds reported of {PAIRS}"]
    for entry in rounds:
        copies = entry["copies"]
        went_on = [i for i, copy in enumerate(copies) if copy["window"]]
        if len(went_on) != 1:
            found.append(f"round {entry['round']}: {len(went_on)} copies showed the dialog")
            continue
        winner, loser = copies[went_on[0]], copies[1 - went_on[0]]
        if (winner["code"], loser["code"]) != (0, 1618):
            found.append(f"round {entry['round']}: exit codes {winner['code']} for the copy"
                         f" with the dialog, {loser['code']} for the other")
        letter = "ab"[1 - went_on[0]]
        log = prefix.unix_path(f"{RUNS_FOLDER}\\{entry['round']}-{letter}.log")
        if not log.is_file() or ANOTHER_COPY not in log.read_text(encoding="utf-8"):
            found.append(f"round {entry['round']}: the log of the copy that ended lacks"
                         f" \"{ANOTHER_COPY}\"")
    return found


HARDENING = [
    Scenario("U -W while another program holds Word's Startup folder without sharing it: the"
             " template the program cannot see there is not taken for gone, and goes",
             word_machine(coordinated=True),
             [Run(args=["U", "-W"], exit_code=0, files={PLACED_TEMPLATE: None})],
             before=STARTUP_HELD, after=[LET_GO]),
    # Word is given the full path: it would take a relative one from its own
    # current directory. The start folder has an Addins folder too, which is not the one.
    Scenario("-W with a relative folder, started elsewhere: the template goes below the product's"
             " system folder, the record keeps the folder as typed and Word's list has it in"
             " full; U -W started elsewhere again takes it away",
             word_machine() + f"folder {ADDINS}\nfolder {SYSTEM_ADDINS}\n",
             [Run(args=["-W", "Addins"], start_in=START_FOLDER, exit_code=0,
                  files={SYSTEM_TEMPLATE: TEMPLATE_TEXT, ADDINS + r"\VELTA130.dot": None,
                         PLACED_TEMPLATE: None, WORD_ADDINS: f"1 {SYSTEM_TEMPLATE}\r\n"},
                  registry={WORD_RECORD: "Addins"},
                  changes=Changes(added={SYSTEM_TEMPLATE: text_file(TEMPLATE_TEXT),
                                         WORD_ADDINS: text_file(f"1 {SYSTEM_TEMPLATE}\r\n"),
                                         **RECORD_KEYS, value_name(*WORD_RECORD): "Addins"})),
              Run(args=["U", "-W"], start_in="C:\\", exit_code=0,
                  files={SYSTEM_TEMPLATE: None, WORD_ADDINS: ""},
                  registry={WORD_RECORD: None},
                  changes=Changes(removed={SYSTEM_TEMPLATE: text_file(TEMPLATE_TEXT),
                                           value_name(*WORD_RECORD): "Addins"},
                                  changed={WORD_ADDINS: text_file("")}))],
             before=[REGISTER_WORD]),
    Scenario("-W C:\\ names no folder: a box naming the word typed, and the drive's root keeps the"
             " user's file",
             users_file_at_the_root(word_machine()),
             [Run(args=["-W", "C:\\"], script=["click:OK"], boxes=[not_a_folder("C:\\")],
                  exit_code=0, files={ROOT_TEMPLATE: USERS_FILE, PLACED_TEMPLATE: None},
                  registry={WORD_RECORD: None}, changes=Changes())]),
    # Word loads from the folder its option names: the user's Startup folder
    # does not stand in for it, and the copy left there stays until U-All
    # sweeps every profile, passing over the option that names none.
    *[Scenario(f"a STARTUP-PATH {shown}: -W tells that no Startup folder is set, U -W that"
               " Word's settings are wrong; nothing is written. U-All sweeps the profiles"
               " without a box",
               users_file_at_the_root(with_startup_path(word_machine(coordinated=True), value)),
               [Run(args=["-W"], script=["click:OK"], boxes=[NO_STARTUP_FOLDER], exit_code=0,
                    files={PLACED_TEMPLATE: EARLIER_TEMPLATE_TEXT, ROOT_TEMPLATE: USERS_FILE},
                    changes=Changes()),
                Run(args=["U", "-W"], script=["click:OK"], boxes=[SETTINGS_PROBLEM], exit_code=0,
                    files={PLACED_TEMPLATE: EARLIER_TEMPLATE_TEXT, ROOT_TEMPLATE: USERS_FILE},
                    changes=Changes()),
                Run(args=["U-All"], exit_code=0, registry={RETURN_NO: "0"},
                    changes=Changes(added=answer_added("0"),
                                    removed={PLACED_TEMPLATE: text_file(EARLIER_TEMPLATE_TEXT)}))])
      for shown, value in (("that is empty", ""), ("of C:\\", "C:\\"))],
    Scenario("an expandable STARTUP-PATH is expanded: the template goes to the folder it names",
             with_startup_path(word_machine() + f"folder {OWN_STARTUP}\n",
                               r"expand:%APPDATA%\My Startup"),
             [Run(args=["-W"], exit_code=0,
                  files={OWN_STARTUP + r"\VELTA130.dot": TEMPLATE_TEXT, PLACED_TEMPLATE: None})]),
    Scenario("planted DLLs in the folder the program is started from and beside it are never"
             " loaded: the dialog with help, -W and U-All",
             planted_machine(),
             [Run(script=["click:Help", "close", "tick:Word", "click:OK", "click:OK"],
                  start_in=START_FOLDER,
                  dialogs=[setup_form("en"), HELP_WINDOW],
                  boxes=[closing_box("en")],
                  exit_code=0,
                  files={PLACED_TEMPLATE: TEMPLATE_TEXT},
                  check=no_planted_dll_loaded),
              Run(args=["-W"], start_in=START_FOLDER, exit_code=0,
                  files={PLACED_TEMPLATE: TEMPLATE_TEXT},
                  registry={WORD_RECORD: ""},
                  check=no_planted_dll_loaded),
              Run(args=["U-All"], start_in=START_FOLDER, exit_code=0,
                  registry={RETURN_NO: "0"},
                  changes=Changes(added=answer_added("0"),
                                  removed={PLACED_TEMPLATE: text_file(TEMPLATE_TEXT)}),
                  check=no_planted_dll_loaded)]),
    Scenario(f"{PAIRS} pairs of copies started at the same moment: each time exactly one shows"
             " the dialog, the other ends with 1618",
             word_machine() + f"folder {RUNS_FOLDER}\n",
             [Run(program=windows_path(STARTPAIRS_EXE),
                  args=[str(PAIRS), PAIRS_REPORT, PROGRAM_EXE, "/log:" + RUNS_FOLDER + r"\%n-%c.log"],
                  timeout=600,
                  exit_code=0,
                  check=one_copy_went_on_each_time)]),
]
