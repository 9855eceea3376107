"""The driver's own check: boxes with known contents and known answers."""
from rig.paths import BOXSHOW_EXE, windows_path
from scenario import Run, Scenario, box
from texts import TITLE_EN, TITLE_JA

ANSWER_CODES = {"OK": 1, "Cancel": 2, "Abort": 3, "Retry": 4, "Ignore": 5, "Yes": 6, "No": 7}


def shown_by_boxshow(name: str, language: str, style: int, expected: dict,
                     answer: str, screenshot: str | None = None) -> Scenario:
    shots = [screenshot] if screenshot else []
    code = ANSWER_CODES[expected["default"] if answer == "default" else answer]
    return Scenario(f"driver reads {name}", f"language {language}\n", [
        Run(boxes=[expected],
            script=[f"screenshot:{shot}" for shot in shots] + [f"click:{answer}"],
            exit_code=code,
            program=windows_path(BOXSHOW_EXE),
            args=[str(style), expected["title"], expected["text"].replace("\r\n", r"\r\n")],
            screenshots=shots)])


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
