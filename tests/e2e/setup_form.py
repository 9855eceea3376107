"""The set-up dialog as the driver must report it: on the Word machine, or
with the six boxes a scenario names."""
from texts import BUTTONS, CLOSE_CHECKED, LABEL, TITLE

# The Word machine has every component of the product and none of the other
# applications: their boxes are greyed, or hidden while the program has no
# coordination for that application.
HIDDEN_BOXES = ("Excel", "PowerPoint")
GREYED_BOXES = ("Acrobat", "Adobe Reader / Acrobat Reader", "PELIX")


def control(kind: str, caption: str, visible=True, enabled=True, ticked=None) -> dict:
    expected = {"class": kind, "caption": caption, "visible": visible, "enabled": enabled}
    if ticked is not None:
        expected["ticked"] = ticked
    return expected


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


def setup_form(language: str, word_ticked=False, note=None, iconic=False) -> dict:
    return form(language,
                [control("Button", "Word 2003", ticked=word_ticked),
                 *[control("Button", caption, visible=False, enabled=False, ticked=False)
                   for caption in HIDDEN_BOXES],
                 *[control("Button", caption, enabled=False, ticked=False)
                   for caption in GREYED_BOXES]],
                note, iconic)
