"""The set-up dialog as the driver must report it. On the Word machines every
component is installed but only Word is: Excel's box is shown greyed, without
a version; the other applications' boxes are hidden."""
from texts import BUTTONS, CLOSE_CHECKED, LABEL, TITLE

HIDDEN_BOXES = ("PowerPoint", "Acrobat", "Adobe Reader / Acrobat Reader", "PELIX")


def control(kind: str, caption: str, visible=True, enabled=True, ticked=None) -> dict:
    expected = {"class": kind, "caption": caption, "visible": visible, "enabled": enabled}
    if ticked is not None:
        expected["ticked"] = ticked
    return expected


def setup_form(language: str, word_ticked=False, note=None, iconic=False, excel=None) -> dict:
    """Shown above every other window; its controls in tab order: the three
    buttons, the label, the six boxes, the note. excel: whether Excel's box is
    ticked on a machine with Excel 2003; None where Excel is not installed."""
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
            control("Button", "Word 2003", ticked=word_ticked),
            excel_box,
            *[control("Button", caption, visible=False, enabled=False, ticked=False)
              for caption in HIDDEN_BOXES],
            control("Edit", CLOSE_CHECKED[language] if note is None else note),
        ],
    }
