r"""The removal of everything ("U-All") on a machine where everything is
coordinated, judged by the whole machine: every file of drive C and every
key and value of both hives, before and after. What it must change is
stated here, block by block as the removal goes; nothing else may change."""
from excel_fixture import ADDIN_TEXT, EXCEL_ADDINS, REGISTER_EXCEL
from plugin_fixture import (ACROBAT_PLUGINS, INSTALLER_LOG, MENU, MENU_FILE, READER_PLUGINS,
                            RECORD, VELACRO_TEXT, VELACROF_TEXT, record)
from remove_all_fixture import (ADDIN, ALICES_OWN_TEMPLATE, ALICES_OWN_TEMPLATE_TEXT,
                                DEFAULT_USER, EXCEL_ADDIN_MANAGER, EXCEL_FOLDER, INSTALL_RECORD,
                                LAYOUT, LINKPREP_KEY, OTHER_USERS, PLUGINS_BEFORE,
                                POWERPOINT_FOLDER, POWERPOINT_REGISTRATION, PRESENTATION_ADDIN,
                                PRESENTATION_ADDIN_TEXT, TEMPLATE, UNATTENDED, WORD_FOLDER,
                                everything_machine, excel_xlstart, word_startup)
from rig.machine import PROGRAM_FOLDER
from rig.profiles import USER, profile_folder
from rig.snapshot import FOLDER, KEY, Changes, Snapshot, file_content, text_file, value_name
from rig.word_machine import TEMPLATE_TEXT, WORD_ADDINS
from scenario import Run, Scenario, box
from setup_form import setup_form
from texts import CLOSING, GUARD_WORD_RUNNING_EN, TITLE_EN, WORD_RUNNING_EN, WORD_TITLE
from word_fixture import REGISTER_WORD, STOP_WORD, WORD_RUNNING

ACROBAT_FOLDER = ACROBAT_PLUGINS + r"\VELTA"
READER_FOLDER = READER_PLUGINS + r"\VELTA"
# The product's add-in and plug-in files, and the folders of applications that load them.
PRODUCT_FILES = {name.casefold() for name in (TEMPLATE, ADDIN, PRESENTATION_ADDIN,
                                              "VELACRO.API", "VelAcroF.api")}
LOADING_FOLDERS = ("startup", "xlstart")
SHIPPED = {PROGRAM_FOLDER + "\\" + name: text
           for name, text in [(TEMPLATE, TEMPLATE_TEXT), (ADDIN, ADDIN_TEXT),
                              (PRESENTATION_ADDIN, PRESENTATION_ADDIN_TEXT),
                              ("VELACRO.API", VELACRO_TEXT), ("VelAcroF.api", VELACROF_TEXT)]}
# Excel's list can only mark an add-in uninstalled: it has no way to drop one.
EXCEL_UNINSTALLED = f"0 {EXCEL_FOLDER}\\{ADDIN}\r\n"

GUARD = box(TITLE_EN, GUARD_WORD_RUNNING_EN, buttons=("Abort", "Retry", "Ignore", "Help"),
            default="Retry")
EVERY_APPLICATION = {"Word": "Word 2003", "Excel": "Excel 2003", "PowerPoint": "PowerPoint 2003",
                     "Acrobat": "Acrobat 7", "Adobe Reader / Acrobat Reader": "Adobe Reader 7",
                     "PELIX": "PELIX 2002"}

# The current user sets every application up from the dialog; then an
# administrator installs Word's, Excel's and PowerPoint's add-ins unattended,
# each into a folder of its own, which Word and Excel list as add-ins.
COORDINATING = [
    Run(script=["tick-all", "click:OK", "click:OK"],
        dialogs=[setup_form("en", installed=EVERY_APPLICATION)],
        boxes=[box(TITLE_EN, CLOSING["en"], icon="information")], exit_code=0),
    Run(args=UNATTENDED, exit_code=0),
]


def _removed_files(paths_and_texts) -> dict[str, str]:
    return {path: text_file(text) for path, text in paths_and_texts}


def _word_block(word_running: bool) -> Changes:
    """Word 2003, InstType 0, an NT system: the per-user layout. The sweep
    takes the template out of the Startup folder of the current user and of
    every other profile but Default User (and All Users); the recorded
    installation goes with its template, its record and its entry in Word's
    list. While Word runs, that last call is refused and all of it stays."""
    swept = _removed_files((word_startup(user) + "\\" + TEMPLATE, TEMPLATE_TEXT)
                           for user in (USER, *OTHER_USERS))
    if word_running:
        return Changes(removed=swept)
    return Changes(
        removed={**swept, **_removed_files([(WORD_FOLDER + "\\" + TEMPLATE, TEMPLATE_TEXT)]),
                 value_name(INSTALL_RECORD, "MS-Word"): WORD_FOLDER},
        changed={WORD_ADDINS: text_file("")})


def _excel_block() -> Changes:
    """Excel 2003 likewise, with the XLStart folders. Excel keeps an add-in
    it lists but no longer installs in its Add-in Manager key as it quits;
    the program deletes that value, so Excel forgets it when it next
    starts, and the key, Excel's first in the user's hive, stays empty."""
    excel_key = EXCEL_ADDIN_MANAGER.rpartition("\\")[0]
    return Changes(
        added={excel_key: KEY, EXCEL_ADDIN_MANAGER: KEY},
        removed={**_removed_files((excel_xlstart(user) + "\\" + ADDIN, ADDIN_TEXT)
                                  for user in (USER, *OTHER_USERS)),
                 **_removed_files([(EXCEL_FOLDER + "\\" + ADDIN, ADDIN_TEXT)]),
                 value_name(INSTALL_RECORD, "MS-Excel"): EXCEL_FOLDER},
        changed={EXCEL_ADDINS: text_file(EXCEL_UNINSTALLED)})


def _powerpoint_block() -> Changes:
    """The registration, in the user's hive by the per-user layout, goes
    first; the recorded installation's copy goes next. That second removal
    finds no registration left and so keeps the record "MS-PowerPoint"."""
    copy = POWERPOINT_FOLDER + "\\" + PRESENTATION_ADDIN
    return Changes(removed={
        POWERPOINT_REGISTRATION: KEY,
        value_name(POWERPOINT_REGISTRATION, "Path"): copy,
        value_name(POWERPOINT_REGISTRATION, "AutoLoad"): "dword:ffffffff",
        **_removed_files([(copy, PRESENTATION_ADDIN_TEXT)])})


def _plugin_blocks() -> Changes:
    """Acrobat's and Reader's folders of the product go whole, and with them
    their bits in INSTALLED PLUGINS; the word processor's installer, run for
    the removal of everything, takes the menu entry away."""
    return Changes(
        removed={ACROBAT_FOLDER: FOLDER,
                 ACROBAT_FOLDER + r"\VelAcroF.api": text_file(VELACROF_TEXT),
                 READER_FOLDER: FOLDER,
                 READER_FOLDER + r"\VELACRO.API": text_file(VELACRO_TEXT)},
        changed={value_name(*RECORD): record(PLUGINS_BEFORE),
                 MENU_FILE: file_content(MENU),
                 INSTALLER_LOG: text_file("pinstall.exe -S\r\npinstall.exe -S -u -NC\r\n")})


def removal_of_everything(word_running: bool = False, aborted_before: bool = False
                          ) -> Changes:
    """Every block's changes, and "ReturnNo" = "0": in a key of its own,
    or in place of the "-1" that an aborted run before left."""
    expected = Changes()
    for block in (_word_block(word_running), _excel_block(), _powerpoint_block(),
                  _plugin_blocks()):
        expected.added |= block.added
        expected.removed |= block.removed
        expected.changed |= block.changed
    return_no = value_name(LINKPREP_KEY, "ReturnNo")
    if aborted_before:
        expected.changed[return_no] = "0"
    else:
        expected.added |= {LINKPREP_KEY: KEY, return_no: "0"}
    return expected


ABORTED = Changes(added={LINKPREP_KEY: KEY, value_name(LINKPREP_KEY, "ReturnNo"): "-1"})


def no_addin_left(machine: Snapshot) -> list[str]:
    """No file of the product in a Startup, XLStart or plug-in folder of
    any profile but Default User's, nor anywhere else such a folder is."""
    kept = profile_folder(LAYOUT, DEFAULT_USER).casefold() + "\\"
    left = []
    for name in machine.names():
        folder, _, file_name = name.rpartition("\\")
        loading = (folder.rpartition("\\")[2].casefold() in LOADING_FOLDERS or
                   "\\plug_ins\\" in folder.casefold())
        if (file_name.casefold() in PRODUCT_FILES and loading and
                not name.casefold().startswith(kept)):
            left.append(f"left in place: {name}")
    return left


def shipped_untouched(machine: Snapshot) -> list[str]:
    return [f"shipped file {path}: {machine.get(path)}"
            for path, text in SHIPPED.items() if machine.get(path) != text_file(text)]


def others_kept(machine: Snapshot) -> list[str]:
    """What the sweeps must leave: Default User's copies, made for the users
    to come, and Alice's own template beside hers."""
    copies = [(word_startup(DEFAULT_USER) + "\\" + TEMPLATE, TEMPLATE_TEXT),
              (excel_xlstart(DEFAULT_USER) + "\\" + ADDIN, ADDIN_TEXT),
              (ALICES_OWN_TEMPLATE, ALICES_OWN_TEMPLATE_TEXT)]
    return [f"{path}: {machine.get(path)}" for path, text in copies
            if machine.get(path) != text_file(text)]


CHECKS = [no_addin_left, shipped_untouched, others_kept]
REGISTERED = [REGISTER_WORD, REGISTER_EXCEL]

REMOVE_ALL = [
    Scenario("U-All on a machine where everything is coordinated, nothing running: no box; every "
             "profile's, folder's and application's coordination goes, and nothing else changes",
             everything_machine(),
             [*COORDINATING,
              Run(args=["U-All"], exit_code=0, changes=removal_of_everything(),
                  machine_checks=CHECKS)],
             before=REGISTERED),
    # Retry asks again; Abort leaves the machine as it was, but for the
    # answer. Ignore goes on while Word runs: the sweeps need no Word, but
    # the recorded installation's removal is refused with Word's box.
    Scenario("U-All with Word running on a machine where everything is coordinated: Retry asks"
             " again, Abort changes nothing but ReturnNo; Ignore removes all but what needs Word"
             " closed", everything_machine(),
             [*COORDINATING,
              Run(args=["U-All"], script=["click:Retry", "click:Abort"], boxes=[GUARD, GUARD],
                  exit_code=0, before=WORD_RUNNING, changes=ABORTED),
              Run(args=["U-All"], script=["click:Ignore", "click:OK"],
                  boxes=[GUARD, box(WORD_TITLE["en"], WORD_RUNNING_EN)], exit_code=0,
                  changes=removal_of_everything(word_running=True, aborted_before=True),
                  machine_checks=CHECKS)],
             before=REGISTERED, after=[STOP_WORD]),
]
