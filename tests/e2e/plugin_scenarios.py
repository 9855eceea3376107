"""Acrobat, Reader and the word processor: from the dialog and from the
command line, judged by the plug-in files, the product's record of installed
plug-ins, the word processor's menu file and the installer's log."""
from plugin_fixture import (ACROBAT_PLUGINS, ACROBAT_VELACRO, ACROBAT_VELACROF, ADOBES_OWN,
                            INSTALLER_LOG, MENU, MENU_FILE, MENU_WITH_ENTRY, READER_PLUGINS,
                            READER_VELACRO, RECORD, VELACRO_TEXT, VELACROF_TEXT, plugin_machine,
                            record)
from rig.paths import READERWIN_EXE, windows_path
from rig.snapshot import Changes
from scenario import TIME_LIMIT_SECONDS, Command, Run, Scenario, box
from setup_form import control, form
from texts import (ACROBAT_INSTALL_FAILED_EN, ACROBAT_TITLE, CLOSING, GUARD_READER_RUNNING_EN,
                   READER_INSTALL_FAILED_EN, READER_TITLE, READER_UNINSTALL_FAILED_EN, TITLE,
                   TITLE_EN)
from word_fixture import RETURN_NO, answer_added

OFFICE_BOXES = ("Word", "Excel", "PowerPoint")
ADOBES_UNTOUCHED = {ACROBAT_PLUGINS + r"\Annots.api": ADOBES_OWN,
                    READER_PLUGINS + r"\Annots.api": ADOBES_OWN}
# A file of someone else's at the root of the drive the program stands on.
ROOT_FILE = r"C:\VELACRO.API"
ROOT_FILE_TEXT = "not the product's\r\n"
SCANS = r"C:\Scans"
SCAN_TEXT = "the user's scan\r\n"


def plugin_form(ticked: bool) -> dict:
    """Office's boxes hidden: the product has no component for it."""
    return form("ja", [
        *[control("Button", name, visible=False, enabled=False, ticked=False)
          for name in OFFICE_BOXES],
        control("Button", "Acrobat 7", ticked=ticked),
        control("Button", "Adobe Reader 7", ticked=ticked),
        control("Button", "PELIX 2002", ticked=ticked),
    ])


def closing_box() -> dict:
    return box(TITLE["ja"], CLOSING["ja"], icon="information")


READERWIN = windows_path(READERWIN_EXE)
# Started as the user would have it open, and waited for.
READER_RUNNING = [Command([READERWIN, "120"], background=True),
                  Command([READERWIN, "/wait", str(TIME_LIMIT_SECONDS)])]
STOP_READER = Command([READERWIN, "/stop"])

LINKS = [("in Reader's plug-in folder", READER_PLUGINS + r"\VELTA\Scans"),
         ("as Reader's plug-in folder", READER_PLUGINS + r"\VELTA")]


def link_kept(where: str, link: str) -> Scenario:
    """The user's scans lie in a folder of their own; a link to it is in the way."""
    return Scenario(
        f"U -AR with a link {where} to the user's scans: the failure box, and nothing is deleted"
        " on either side of the link",
        plugin_machine(japanese_texts=False, record_before=0x3) +
        f"file {SCANS}\\page1.txt\n  {SCAN_TEXT.rstrip()}\n"
        f"link {link} {SCANS}\n"
        f"file {READER_VELACRO}\n  {VELACRO_TEXT.rstrip()}\n",
        [Run(args=["U", "-AR"], script=["click:OK"],
             boxes=[box(READER_TITLE["en"], READER_UNINSTALL_FAILED_EN)], exit_code=0,
             files={SCANS + r"\page1.txt": SCAN_TEXT, link + r"\page1.txt": SCAN_TEXT,
                    READER_VELACRO: VELACRO_TEXT},
             registry={RECORD: record(0x3)}, changes=Changes())])


SET_UP = {ACROBAT_VELACROF: VELACROF_TEXT, ACROBAT_VELACRO: None, READER_VELACRO: VELACRO_TEXT,
          MENU_FILE: MENU_WITH_ENTRY, **ADOBES_UNTOUCHED}
TAKEN_AWAY = {ACROBAT_VELACROF: None, ACROBAT_VELACRO: None, READER_VELACRO: None,
              MENU_FILE: MENU, **ADOBES_UNTOUCHED}

PLUGINS = [
    Scenario("dialog: Acrobat, Reader and PELIX ticked and OK set them up; the next start ticks"
             " them, cleared and OK takes them away", plugin_machine(),
             [Run(script=["tick:Acrobat", "tick:Adobe Reader", "tick:PELIX", "click:OK",
                          "click:OK"],
                  dialogs=[plugin_form(ticked=False)], boxes=[closing_box()], exit_code=0,
                  files={**SET_UP, INSTALLER_LOG: "pinstall.exe -S\r\n"},
                  registry={RECORD: record(0x7)}),
              Run(script=["untick:Acrobat", "untick:Adobe Reader", "untick:PELIX", "click:OK",
                          "click:OK"],
                  dialogs=[plugin_form(ticked=True)], boxes=[closing_box()], exit_code=0,
                  files={**TAKEN_AWAY,
                         INSTALLER_LOG: "pinstall.exe -S\r\npinstall.exe -S -u\r\n"},
                  registry={RECORD: record(0x1)}),
              Run(script=["key:Esc"], dialogs=[plugin_form(ticked=False)], exit_code=0)]),
    Scenario("-AF -AR -O set up silently for the Acrobat product type; U -AF -AR -O takes it away",
             plugin_machine(acrobat_type=True),
             [Run(args=["-AF", "-AR", "-O"], exit_code=0,
                  files={ACROBAT_VELACRO: VELACRO_TEXT, ACROBAT_VELACROF: None,
                         READER_VELACRO: VELACRO_TEXT, MENU_FILE: MENU_WITH_ENTRY,
                         INSTALLER_LOG: "pinstall.exe -S\r\n"},
                  registry={RECORD: record(0x7)}),
              Run(args=["U", "-AF", "-AR", "-O"], exit_code=0,
                  files={**TAKEN_AWAY,
                         INSTALLER_LOG: "pinstall.exe -S\r\npinstall.exe -S -u\r\n"},
                  registry={RECORD: record(0x1)})]),
    # Without a reader there is no plug-in folder: nothing is formed from the
    # empty setting, so the file at the root of the program's drive is neither
    # overwritten (Reader) nor taken for an old plug-in and deleted (Acrobat).
    Scenario("U-All with Reader open and its plug-in in place: the guard names Acrobat / Reader,"
             " and Abort keeps the plug-in",
             plugin_machine(japanese_texts=False, record_before=0x3) +
             f"file {READER_VELACRO}\n  {VELACRO_TEXT.rstrip()}\n",
             [Run(args=["U-All"], script=["click:Abort"],
                  boxes=[box(TITLE_EN, GUARD_READER_RUNNING_EN,
                             buttons=("Abort", "Retry", "Ignore", "Help"), default="Retry")],
                  exit_code=0, files={READER_VELACRO: VELACRO_TEXT},
                  registry={RETURN_NO: "-1", RECORD: record(0x3)},
                  changes=Changes(added=answer_added("-1")))],
             before=READER_RUNNING, after=[STOP_READER]),
    # The scripting component that deletes the folder would follow a link and
    # delete what it leads to: a plug-in folder that holds one, or is one, stays whole.
    *[link_kept(where, link) for where, link in LINKS],
    Scenario("-AR and -AF without Adobe's readers: one failure box each and no file touched at"
             " the drive's root; U -AR -AF has nothing to remove",
             plugin_machine(japanese_texts=False, adobe=False) +
             f"file {ROOT_FILE}\n  {ROOT_FILE_TEXT.rstrip()}\n",
             [Run(args=["-AR"], script=["click:OK"],
                  boxes=[box(READER_TITLE["en"], READER_INSTALL_FAILED_EN, buttons=("OK", "Help"))],
                  exit_code=0, files={ROOT_FILE: ROOT_FILE_TEXT},
                  registry={RECORD: record(0x1)}, changes=Changes()),
              Run(args=["-AF"], script=["click:OK"],
                  boxes=[box(ACROBAT_TITLE["en"], ACROBAT_INSTALL_FAILED_EN,
                             buttons=("OK", "Help"))],
                  exit_code=0, files={ROOT_FILE: ROOT_FILE_TEXT},
                  registry={RECORD: record(0x1)}, changes=Changes()),
              Run(args=["U", "-AR", "-AF"], exit_code=0, files={ROOT_FILE: ROOT_FILE_TEXT},
                  registry={RECORD: record(0x1)}, changes=Changes())]),
]
