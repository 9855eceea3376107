"""/? and /help: the usage, typed at a prompt or started from Explorer, in
the language of Vida.ini; exit 0, nothing changed, no log unless asked."""
import re

from deployment_scenarios import LOG, LOG_SWITCH, logged_machine
from rig.paths import REPO
from rig.snapshot import Changes
from scenario import Run, Scenario, box
from texts import HELP, TITLE
from word_fixture import word_machine

# The program's version, as the project sets it.
VERSION = re.search(r"project\(LinkPrep VERSION ([0-9.]+)",
                    (REPO / "CMakeLists.txt").read_text(encoding="utf-8"))[1]


def help_runs(language: str) -> list[Run]:
    at_prompt = "/?" if language == "en" else "/help"
    return [
        Run(args=[at_prompt], console="own", console_text=HELP[language] + "\r\n",
            exit_code=0, changes=Changes()),
        Run(args=["/HELP", "-W"], console="none",
            script=[f"screenshot:help-box-{language}", "click:OK"],
            boxes=[box(TITLE[language], HELP[language], icon="information")],
            exit_code=0, changes=Changes(), screenshots=[f"help-box-{language}"]),
    ]


HELP_SCENARIOS = [
    Scenario("/? and /help in English: the usage on the prompt's console, or in a box from "
             "Explorer; exit 0, nothing changed; /log logs the run",
             logged_machine(word_machine("en")),
             help_runs("en") + [
                 Run(args=[LOG_SWITCH, "/?"], console="own", exit_code=0,
                     console_text=HELP["en"] + "\r\n",
                     files_holding={LOG: [f"run started: version {VERSION}, user ", ", arguments: " + LOG_SWITCH + " /?",
                                          "exit code 0 (done)"]})]),
    Scenario("/? and /help in Japanese: the usage on the prompt's console, or in a box from "
             "Explorer; exit 0, nothing changed",
             word_machine("ja"), help_runs("ja")),
]
