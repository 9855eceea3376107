"""Unattended deployment: the "/" switches. A quiet run shows no window at
all and answers in the log; every run given a switch ends with its exit code."""
from command_line_scenarios import UNTOUCHED
from rig.machine import PROGRAM_FOLDER
from rig.snapshot import ANY_CONTENT, Changes
from rig.word_machine import (EARLIER_TEMPLATE_TEXT, PLACED_TEMPLATE, STARTUP_FOLDER,
                              TEMPLATE_TEXT)
from scenario import Run, Scenario
from setup_form import setup_form
from word_fixture import (RETURN_NO, STOP_WORD, WORD_RECORD, WORD_RUNNING, answer_added,
                          word_machine)

LOG_FOLDER = r"C:\Logs"
LOG = LOG_FOLDER + r"\linkprep.log"
LOG_SWITCH = "/log:" + LOG
OTHER_TEMPLATE = STARTUP_FOLDER + r"\VELTA120W.DOT"
# What a run that changes nothing but its log leaves: the log, judged by its lines.
ONLY_THE_LOG = Changes(added={LOG: ANY_CONTENT})


def logged_machine(text: str) -> str:
    return text + f"folder {LOG_FOLDER}\n"


def with_other_version(text: str) -> str:
    """An earlier product version's template in the Startup folder, named in
    Vida.ini's [Addin] as that version's installer left it."""
    vida_line = "  InstType=0\n"
    assert vida_line in text, "the machine's Vida.ini has changed"
    return (text.replace(vida_line, vida_line + "  [Addin]\n  VELTA120=VELTA120W\n") +
            f"file {OTHER_TEMPLATE}\n  VELTA120W.DOT of version 12\n")


def read_only_template(text: str) -> str:
    return text + f"file {PLACED_TEMPLATE} readonly\n  {EARLIER_TEMPLATE_TEXT.rstrip()}\n"


DEPLOYMENT = [
    Scenario("/quiet -W with another version's template: no window, Yes taken, exit 0",
             logged_machine(with_other_version(word_machine())),
             [Run(args=["/quiet", LOG_SWITCH, "-W"], exit_code=0,
                  files={PLACED_TEMPLATE: TEMPLATE_TEXT, OTHER_TEMPLATE: None},
                  registry={WORD_RECORD: ""},
                  files_holding={LOG: [
                      'box "VELTA/Word Translation" (style 68):',
                      "Another version of the VELTA Word coordinated function was detected.",
                      "box answered Yes (quiet)",
                      "file deleted: " + OTHER_TEMPLATE,
                      "file copied: ",
                      "exit code 0 (done)"]})]),
    Scenario("/quiet -W with a read-only template: no window, exit 1603, the failure in the log",
             logged_machine(read_only_template(word_machine())),
             [Run(args=["/quiet", LOG_SWITCH, "-W"], exit_code=1603,
                  files={PLACED_TEMPLATE: EARLIER_TEMPLATE_TEXT},
                  registry={WORD_RECORD: None},
                  files_holding={LOG: [
                      "file not copied: " + PROGRAM_FOLDER + r"\VELTA130.dot -> " +
                      PLACED_TEMPLATE,
                      'box "VELTA/Word Translation" (style 16432):',
                      "VELTA/Word Translation cannot be installed because you do not have write "
                      "privileges",
                      "  Folder: " + STARTUP_FOLDER,
                      "exit code 1603 (a requested operation failed)"]})]),
    Scenario("/quiet U-All with Word running: no window, Abort taken, exit 1602, nothing removed",
             logged_machine(word_machine(coordinated=True)),
             [Run(args=["/quiet", LOG_SWITCH, "U-All"], exit_code=1602,
                  registry={RETURN_NO: "-1"}, files=UNTOUCHED,
                  changes=Changes(added={**answer_added("-1"), LOG: ANY_CONTENT}),
                  files_holding={LOG: ["box answered Abort (quiet)",
                                       "exit code 1602 (stopped: a product application is "
                                       "running)"]})],
             before=WORD_RUNNING, after=[STOP_WORD]),
    Scenario("/status -W on a coordinated machine: exit 0, nothing changed",
             logged_machine(word_machine(coordinated=True)),
             [Run(args=["/status", LOG_SWITCH, "-W"], exit_code=0,
                  files={PLACED_TEMPLATE: EARLIER_TEMPLATE_TEXT}, changes=ONLY_THE_LOG,
                  files_holding={LOG: [
                      "Word (-W): version 11.0 (2003), component installed, coordinated",
                      "Every application asked about is coordinated.",
                      "exit code 0 (done)"]})]),
    Scenario("/status -W on a bare machine: exit 1, nothing changed",
             word_machine(),
             [Run(args=["/status", "-W"], exit_code=1, files={PLACED_TEMPLATE: None},
                  changes=Changes())]),
    Scenario("/quiet -W while the dialog is open: the second copy ends with 1618, doing nothing",
             word_machine(),
             [Run(script=["run-with:/quiet -W", "click:Cancel"], dialogs=[setup_form("en")],
                  second_copies=[{"code": 1618}], exit_code=0,
                  files={PLACED_TEMPLATE: None}, registry={WORD_RECORD: None},
                  changes=Changes())]),
    # A run that cannot go on makes no file: only a log that is there already is told why.
    Scenario("/quiet without options: no window could be shown, exit 87, and no log is made",
             logged_machine(word_machine()),
             [Run(args=["/quiet", LOG_SWITCH], exit_code=87,
                  files={PLACED_TEMPLATE: None, LOG: None}, changes=Changes())]),
    Scenario("/quiet without options and an earlier log: exit 87, the log says why",
             logged_machine(word_machine()) + f"file {LOG}\n  an earlier run\n",
             [Run(args=["/quiet", LOG_SWITCH], exit_code=87,
                  files={PLACED_TEMPLATE: None}, changes=Changes(changed={LOG: ANY_CONTENT}),
                  files_holding={LOG: [
                      "an earlier run\r\n",
                      "/quiet needs options that name the applications",
                      "exit code 87 (switches or options that cannot be understood)"]})]),
]
