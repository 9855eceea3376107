"""The set-up dialog as the driver must report it. Every machine here has
every component, so every box is shown: enabled where its application is
installed, greyed without a version where it is not."""
from texts import BUTTONS, CLOSE_CHECKED, LABEL, TITLE

BOXES = ("Word", "Excel", "PowerPoint", "Acrobat", "Adobe Reader / Acrobat Reader", "PELIX")


def control(kind: str, caption: str, visible=True, enabled=True, ticked=None) -> dict:
    expected = {"class": kind, "caption": caption, "visible": visible, "enabled": enabled}
    if ticked is not None:
        expected["ticked"] = ticked
    return expected


def _box(name: str, installed: dict[str, str], ticked: set[str]) -> dict:
    if name not in installed:
        return control("Button", name, enabled=False, ticked=False)
    return control("Button", installed[name], ticked=name in ticked)


def form(language: str, boxes: list[dict], note=None, iconic=False) -> dict:
    """Shown above every other window; its controls in tab order: the three
    buttons, the label, the six boxes, the note."""
    ok, cancel, help_ = BUTTONS[language]
    return {
        "class": "LinkPrepSetupForm",
        "title": TITLE[language],
        "iconic": iconic,
        "topmost": True,
        "controls": [
            control("Button", ok),
            control("Button", cancel),
            control("Button", help_),
            control("Static", LABEL[language]),
            *boxes,
            control("Edit", CLOSE_CHECKED[language] if note is None else note),
        ],
    }


def setup_form(language: str, word_ticked=False, note=None, iconic=False,
               installed=None, ticked=()) -> dict:
    """installed: the captions of the installed applications' boxes, by
    design caption (Word 2003 alone unless told); ticked: the design captions
    of the ticked boxes."""
    installed = {"Word": "Word 2003"} if installed is None else installed
    ticked = set(ticked) | ({"Word"} if word_ticked else set())
    return form(language, [_box(name, installed, ticked) for name in BOXES], note, iconic)
