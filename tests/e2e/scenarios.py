"""The end-to-end journeys: a machine, what the user answers, what must be seen."""
from dataclasses import dataclass, field

from rig.machine import PROGRAM_EXE
from rig.paths import BOXSHOW_EXE, windows_path


def box(title: str, text: str, buttons=("OK",), icon="exclamation", default="OK",
        captions=None) -> dict:
    """A message box as the driver reports it; buttons by their standard names,
    and when given, the captions the system put on them."""
    expected = {"title": title, "text": text, "buttons": list(buttons), "icon": icon,
                "default": default}
    if captions:
        expected["captions"] = list(captions)
    return expected


@dataclass
class Scenario:
    name: str
    machine: str
    boxes: list[dict]
    script: list[str] = field(default_factory=list)
    exit_code: int | None = None  # None: any code, as long as the program ends by itself
    program: str = PROGRAM_EXE
    args: list[str] = field(default_factory=list)
    screenshots: list[str] = field(default_factory=list)


NO_PRODUCT_EN = """
vida.ini
  [Vida]
  InstType=0
"""

NO_PRODUCT_JA = """
language ja
vida.ini
  [Vida]
  Lang=JPN
"""

PRODUCT = r"""
product C:\Program Files\Meridon\VELTA\System
components all
vida.ini
  [Vida]
  InstType=0
"""

START_ERROR_EN = "An error occurred during the setup of Application Translation.\r\n"
START_ERROR_JA = "連携翻訳のｾｯﾄｱｯﾌﾟでｴﾗｰが発生しました。\r\n"
TITLE_EN = "Setup Application Translation"
TITLE_JA = "連携翻訳のｾｯﾄｱｯﾌﾟ"

START_UP = [
    Scenario("start-up error without the product",
             NO_PRODUCT_EN,
             [box(TITLE_EN, START_ERROR_EN + "76 Path not found")],
             script=["click:OK"]),
    Scenario("start-up error without the product, in Japanese",
             NO_PRODUCT_JA,
             [box(TITLE_JA, START_ERROR_JA + "76 Path not found")],
             script=["screenshot:startup-error-ja", "click:OK"],
             screenshots=["startup-error-ja"]),
    # The language comes from Vida.ini alone, not from the system's locale.
    Scenario("start-up error on a Japanese system without Lang",
             "language ja\n" + NO_PRODUCT_EN,
             [box(TITLE_EN, START_ERROR_EN + "76 Path not found")],
             script=["click:OK"]),
    Scenario("start-up error without the component library",
             PRODUCT,
             [box(TITLE_EN, START_ERROR_EN + "53 File not found: vozazozi.dll")],
             script=["click:OK"]),
    # Every component, but none of the applications: the dialog has no row to offer.
    *[Scenario(f"start with every component and no application, library in the {where} folder",
               PRODUCT + f"component-library {where}\n",
               [box(TITLE_EN, "No application that enables Application Translation setup is "
                              "installed.\r\nExiting Application Translation setup.")],
               script=["click:OK"],
               exit_code=0)
      for where in ("program", "system")],
]


ANSWER_CODES = {"OK": 1, "Cancel": 2, "Abort": 3, "Retry": 4, "Ignore": 5, "Yes": 6, "No": 7}


def shown_by_boxshow(name: str, language: str, style: int, expected: dict,
                     answer: str, screenshot: str | None = None) -> Scenario:
    """The driver's own check: a box with known contents and a known answer."""
    shots = [screenshot] if screenshot else []
    return Scenario(f"driver reads {name}", f"language {language}\n", [expected],
                    script=[f"screenshot:{shot}" for shot in shots] + [f"click:{answer}"],
                    exit_code=ANSWER_CODES[expected["default"] if answer == "default" else answer],
                    program=windows_path(BOXSHOW_EXE),
                    args=[str(style), expected["title"], expected["text"].replace("\r\n", r"\r\n")],
                    screenshots=shots)


DRIVER = [
    # Wine captions the buttons in the system's language: Japanese ones show
    # that the machine's locale really is Japanese.
    shown_by_boxshow("a Japanese guard box", "ja", 82226,
                     box(TITLE_JA, "Word が起動しています。\r\n終了してください。",
                         buttons=("Abort", "Retry", "Ignore", "Help"), default="Retry",
                         captions=("中止(&A)", "再試行(&R)", "無視(&I)", "ヘルプ")),
                     "Ignore", screenshot="driver-guard-ja"),
    shown_by_boxshow("an information box", "en", 64,
                     box(TITLE_EN, "Exiting Application Translation setup.", icon="information"),
                     "OK"),
    shown_by_boxshow("a question with the second button default", "en", 4 + 256 + 32,
                     box("Q", "Remove?", buttons=("Yes", "No"), icon="question", default="No"),
                     "default"),
    shown_by_boxshow("an error box with OK and Cancel", "en", 1 + 16,
                     box("E", "Failed.", buttons=("OK", "Cancel"), icon="error"), "Cancel"),
    shown_by_boxshow("a box without an icon", "en", 0,
                     box("N", "Plain.", icon="none"), "OK"),
]

SCENARIOS = DRIVER + START_UP
