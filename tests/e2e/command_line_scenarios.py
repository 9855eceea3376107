"""The command line: unattended installation and removal of Word, and the
guard of the removal of everything."""
from rig.word_machine import PLACED_TEMPLATE, TEMPLATE_TEXT, WORD_ADDINS
from scenario import Run, Scenario, box
from texts import GUARD_WORD_RUNNING_EN, TITLE_EN, WORD_RUNNING_EN, WORD_TITLE
from word_fixture import (OWN_FOLDER, REGISTER_WORD, RETURN_NO, STOP_WORD, WORD_RECORD,
                          WORD_RUNNING, word_machine)

OWN_TEMPLATE = OWN_FOLDER + r"\VELTA130.dot"
GUARD = box(TITLE_EN, GUARD_WORD_RUNNING_EN, buttons=("Abort", "Retry", "Ignore", "Help"),
            default="Retry")
WORD_FAILURE = box(WORD_TITLE["en"], WORD_RUNNING_EN, buttons=("OK", "Help"))
REMOVAL_FAILURE = box(WORD_TITLE["en"], WORD_RUNNING_EN)

COMMAND_LINE = [
    Scenario("-W puts the template in Word's Startup folder silently; U -W takes it away",
             word_machine(),
             [Run(args=["-W"], exit_code=0,
                  files={PLACED_TEMPLATE: TEMPLATE_TEXT}, registry={WORD_RECORD: ""}),
              Run(args=["U", "-W"], exit_code=0,
                  files={PLACED_TEMPLATE: None}, registry={WORD_RECORD: None})]),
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
                  registry={WORD_RECORD: None}),
              Run(args=["U", "-W"], script=["click:OK"], boxes=[REMOVAL_FAILURE], exit_code=0,
                  files={PLACED_TEMPLATE: TEMPLATE_TEXT})],
             before=WORD_RUNNING, after=[STOP_WORD]),
    # Each answer changes what the one before it left.
    Scenario("U-All with Word running: Abort keeps everything, Ignore goes on, Retry asks again",
             word_machine(coordinated=True),
             [Run(args=["U-All"], script=["click:Abort"], boxes=[GUARD], exit_code=0,
                  registry={RETURN_NO: "-1"}, files={PLACED_TEMPLATE: TEMPLATE_TEXT}),
              Run(args=["U-All"], script=["click:Ignore"], boxes=[GUARD], exit_code=0,
                  registry={RETURN_NO: "0"}),
              Run(args=["U-All"], script=["click:Retry", "click:Abort"], boxes=[GUARD, GUARD],
                  exit_code=0, registry={RETURN_NO: "-1"})],
             before=WORD_RUNNING, after=[STOP_WORD]),
    Scenario("U-All with nothing running: no guard, the removal goes on",
             word_machine(coordinated=True),
             [Run(args=["U-All"], exit_code=0, registry={RETURN_NO: "0"})]),
]
