"""The command line: unattended installation and removal of Word, and the
removal of everything on a Word machine."""
from rig.word_machine import (EARLIER_TEMPLATE_TEXT, PLACED_TEMPLATE, TEMPLATE_TEXT, WORD_ADDINS,
                              placed_template)
from rig.snapshot import Changes, text_file
from scenario import Run, Scenario, box
from texts import WORD_RUNNING_EN, WORD_TITLE
from word_fixture import (OWN_FOLDER, REGISTER_WORD, RETURN_NO, STOP_WORD, WORD_RECORD,
                          WORD_RUNNING, answer_added, word_machine)

OWN_TEMPLATE = OWN_FOLDER + r"\VELTA130.dot"
WORD_FAILURE = box(WORD_TITLE["en"], WORD_RUNNING_EN, buttons=("OK", "Help"))
REMOVAL_FAILURE = box(WORD_TITLE["en"], WORD_RUNNING_EN)
# What a refused run leaves: the template an earlier installation placed,
# and Word's add-in list as it was, never written.
UNTOUCHED = {PLACED_TEMPLATE: EARLIER_TEMPLATE_TEXT, WORD_ADDINS: None}
OTHER_USER = "Bob"
LAYOUTS = {"new": "profiles in C:\\users", "old": "profiles in C:\\Documents and Settings"}


def installs_and_removes(layout: str) -> Scenario:
    """Another user's template, placed when that user set the product up, is
    not the current user's to replace or take away."""
    others_template = placed_template(layout, OTHER_USER)
    machine = (word_machine(layout=layout, other_users=(OTHER_USER,)) +
               f"file {others_template}\n  {EARLIER_TEMPLATE_TEXT.rstrip()}\n")
    placed = placed_template(layout)
    return Scenario(
        f"-W puts the template in Word's Startup folder silently; U -W takes it away"
        f" ({LAYOUTS[layout]})", machine,
        [Run(args=["-W"], exit_code=0,
             files={placed: TEMPLATE_TEXT, others_template: EARLIER_TEMPLATE_TEXT},
             registry={WORD_RECORD: ""}),
         Run(args=["U", "-W"], exit_code=0,
             files={placed: None, others_template: EARLIER_TEMPLATE_TEXT},
             registry={WORD_RECORD: None})])


COMMAND_LINE = [
    *[installs_and_removes(layout) for layout in LAYOUTS],
    Scenario("-W into a folder of its own registers the template with Word; U -W undoes both",
             word_machine(),
             [Run(args=["-W", OWN_FOLDER], exit_code=0,
                  files={OWN_TEMPLATE: TEMPLATE_TEXT, PLACED_TEMPLATE: None,
                         WORD_ADDINS: f"1 {OWN_TEMPLATE}\r\n"},
                  registry={WORD_RECORD: OWN_FOLDER}),
              Run(args=["U", "-W"], exit_code=0,
                  files={OWN_TEMPLATE: None, WORD_ADDINS: ""},
                  registry={WORD_RECORD: None})],
             before=[REGISTER_WORD]),
    Scenario("-W and U -W with Word running: each shows why and changes nothing",
             word_machine(coordinated=True),
             [Run(args=["-W"], script=["click:OK"], boxes=[WORD_FAILURE], exit_code=0,
                  files=UNTOUCHED, registry={WORD_RECORD: None}, changes=Changes()),
              Run(args=["U", "-W"], script=["click:OK"], boxes=[REMOVAL_FAILURE], exit_code=0,
                  files=UNTOUCHED, changes=Changes())],
             before=WORD_RUNNING, after=[STOP_WORD]),
    Scenario("U-All with nothing running: no guard, the removal goes on; it takes the template"
             " and leaves ReturnNo 0, and nothing else changes",
             word_machine(coordinated=True),
             [Run(args=["U-All"], exit_code=0, registry={RETURN_NO: "0"},
                  files={PLACED_TEMPLATE: None},
                  changes=Changes(added=answer_added("0"),
                                  removed={PLACED_TEMPLATE: text_file(EARLIER_TEMPLATE_TEXT)}))]),
]
