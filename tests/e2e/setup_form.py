"""The set-up dialog as the driver must report it. Every machine here has
every component: the boxes of the applications the program can set up are
shown, enabled where the application is installed; the others are hidden."""
from texts import BUTTONS, CLOSE_CHECKED, LABEL, TITLE

BOXES = ("Word", "Excel", "PowerPoint", "Acrobat", "Adobe Reader / Acrobat Reader", "PELIX")
BUILT = ("Word", "Excel", "PowerPoint")


def control(kind: str, caption: str, visible=True, enabled=True, ticked=None) -> dict:
    expected = {"class": kind, "caption": caption, "visible": visible, "enabled": enabled}
    if ticked is not None:
        expected["ticked"] = ticked
    return expected


def _box(name: str, installed: dict[str, str], ticked: set[str]) -> dict:
    if name not in BUILT:
        return control("Button", name, visible=False, enabled=False, ticked=False)
    if name not in installed:
        return control("Button", name, enabled=False, ticked=False)
    return control("Button", installed[name], ticked=name in ticked)


def setup_form(language: str, word_ticked=False, note=None, iconic=False,
               installed=None, ticked=()) -> dict:
    """Shown above every other window; its controls in tab order: the three
    buttons, the label, the six boxes, the note. installed: the captions of
    the installed applications' boxes, by design caption (Word 2003 alone
    unless told); ticked: the design captions of the ticked boxes."""
    installed = {"Word": "Word 2003"} if installed is None else installed
    ticked = set(ticked) | ({"Word"} if word_ticked else set())
    ok, cancel, help_ = BUTTONS[language]
    excel_box = (control("Button", "Excel", enabled=False, ticked=False) if excel is None
                 else control("Button", "Excel 2003", ticked=excel))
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
            *[_box(name, installed, ticked) for name in BOXES],
            control("Edit", CLOSE_CHECKED[language] if note is None else note),
        ],
    }
