"""The set-up dialog: what it shows, and what OK, Cancel, the close box, Esc,
help and a second start do."""
from rig.snapshot import Changes
from rig.word_machine import EARLIER_TEMPLATE_TEXT, PLACED_TEMPLATE, TEMPLATE_TEXT, WORD_ADDINS
from scenario import Run, Scenario, box
from setup_form import setup_form
from texts import CLOSE_CHECKED, CLOSING, START_MENU_HINT_EN, TITLE, WORD_RUNNING_EN, WORD_TITLE
from word_fixture import STOP_WORD, WORD_RECORD, WORD_RUNNING, word_machine

LANGUAGES = {"en": "English", "ja": "Japanese"}
# The product's help file opens in its own window, named in the file.
HELP_WINDOW = {"class": "HH Parent", "title": "LinkPrep stand-in help"}


def closing_box(language: str) -> dict:
    return box(TITLE[language], CLOSING[language], icon="information")


def sets_up_word(language: str) -> Scenario:
    shot = f"dialog-{language}"
    return Scenario(
        f"dialog in {LANGUAGES[language]}: Word ticked and OK puts the template in Word's Startup"
        " folder", word_machine(language),
        [Run(script=[f"screenshot:{shot}", "tick:Word", "click:OK", "click:OK"],
             dialogs=[setup_form(language)],
             boxes=[closing_box(language)],
             exit_code=0,
             screenshots=[shot],
             files={PLACED_TEMPLATE: TEMPLATE_TEXT},
             # Only an unattended installation is recorded.
             registry={WORD_RECORD: None})])


def ends_without_change(how: str, step: str) -> Scenario:
    return Scenario(
        f"dialog: Word ticked, then {how} ends the program and changes nothing", word_machine(),
        [Run(script=["tick:Word", step],
             dialogs=[setup_form("en")],
             exit_code=0,
             files={PLACED_TEMPLATE: None},
             registry={WORD_RECORD: None},
             changes=Changes())])


DIALOG = [
    sets_up_word("en"),
    sets_up_word("ja"),
    Scenario("dialog with Word set up: its box is ticked; cleared and OK takes the template away",
             word_machine(coordinated=True),
             [Run(script=["untick:Word", "click:OK", "click:OK"],
                  dialogs=[setup_form("en", word_ticked=True)],
                  boxes=[closing_box("en")],
                  exit_code=0,
                  files={PLACED_TEMPLATE: None})]),
    *[ends_without_change(how, step) for how, step in (("Cancel", "click:Cancel"),
                                                        ("the close box", "close"),
                                                        ("Esc", "key:Esc"))],
    Scenario("dialog started with A: the note also says where else set-up can be started",
             word_machine(),
             [Run(args=["A"], script=["click:Cancel"],
                  dialogs=[setup_form("en", note=START_MENU_HINT_EN + "\r\n" +
                                      CLOSE_CHECKED["en"])],
                  exit_code=0)]),
    # F1 is pressed where the tick left the focus: on the check box.
    Scenario("dialog: F1 and the Help button open the product's help",
             word_machine(),
             [Run(script=["tick:Word", "key:F1", "close", "click:Help", "close", "click:Cancel"],
                  dialogs=[setup_form("en"), HELP_WINDOW, HELP_WINDOW],
                  exit_code=0)]),
    Scenario("second start: the minimised dialog is restored and the second copy ends silently",
             word_machine(),
             [Run(script=["minimise", "report", "run-again", "report", "click:Cancel"],
                  dialogs=[setup_form("en"), setup_form("en", iconic=True), setup_form("en")],
                  second_copies=[{"code": 0}],
                  exit_code=0)]),
    Scenario("dialog with Word running: the failure box of Word, then the closing box",
             word_machine(coordinated=True),
             [Run(script=["click:OK", "click:OK", "click:OK"],
                  dialogs=[setup_form("en", word_ticked=True)],
                  boxes=[box(WORD_TITLE["en"], WORD_RUNNING_EN, buttons=("OK", "Help")),
                         closing_box("en")],
                  exit_code=0,
                  files={PLACED_TEMPLATE: EARLIER_TEMPLATE_TEXT, WORD_ADDINS: None})],
             before=WORD_RUNNING, after=[STOP_WORD]),
]
