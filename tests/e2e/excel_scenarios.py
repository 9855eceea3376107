"""Excel: unattended installation and removal into the XLStart folders or a
folder of its own, registered in Excel's add-in list; the dialog's Excel row;
Excel that will not start."""
from excel_fixture import (ADDIN_TEXT, EXCEL_ADDINS, EXCEL_RECORD,
                           MACHINE_ADDIN, OWN_ADDIN, PLACED_ADDIN, REGISTER_EXCEL,
                           REMEMBERED_OWN_ADDIN, excel_machine)
from rig.snapshot import KEY, Changes, text_file, value_name
from rig.word_machine import PRODUCT_KEY, TEMPLATE_TEXT, WORD_ADDINS
from scenario import Run, Scenario, box
from setup_form import setup_form
from texts import (CLOSING, ERROR_LINE, EXCEL_DID_NOT_START, EXCEL_DID_NOT_START_FOR_REMOVAL,
                   EXCEL_TITLE, TITLE, WORD_DID_NOT_START_EN, WORD_TITLE)
from word_fixture import OWN_FOLDER, WORD_RECORD

LANGUAGES = {"en": "English", "ja": "Japanese"}
# The dialog's captions of the machine's applications.
WORD_AND_EXCEL = {"Word": "Word 2003", "Excel": "Excel 2003"}
# What Wine's COM reports for a class nobody registered, and what an Excel
# refusing with access denied gives, as the program numbers them.
NOT_REGISTERED = "429 ActiveX component can't create object"
ACCESS_DENIED = "70 Permission denied"


def refused_start(language: str) -> Scenario:
    """The installation leaves the add-in and its record for a later run; the
    removal keeps the record while Excel's list may still name the add-in."""
    title = EXCEL_TITLE[language]
    error = "\r\n" + ERROR_LINE[language] + ACCESS_DENIED
    return Scenario(
        f"-E into a folder of its own while Excel will not start ({LANGUAGES[language]}): the "
        "failure with the error line and Help; U -E fails without Help and keeps the record",
        excel_machine(language, refuses_to_start=True),
        [Run(args=["-E", OWN_FOLDER], script=["click:OK"],
             boxes=[box(title, EXCEL_DID_NOT_START[language] + error, buttons=("OK", "Help"))],
             exit_code=0,
             files={OWN_ADDIN: ADDIN_TEXT, EXCEL_ADDINS: None},
             registry={EXCEL_RECORD: OWN_FOLDER}),
         Run(args=["U", "-E"], script=["click:OK"],
             boxes=[box(title, EXCEL_DID_NOT_START_FOR_REMOVAL[language] + error)],
             exit_code=0,
             files={OWN_ADDIN: None, EXCEL_ADDINS: None},
             registry={EXCEL_RECORD: OWN_FOLDER})],
        before=[REGISTER_EXCEL])


# What the first unattended installation adds to the product's key: the
# record's keys and the record.
RECORD_ADDED = {EXCEL_RECORD[0].rsplit("\\", 1)[0]: KEY, EXCEL_RECORD[0]: KEY,
                value_name(*EXCEL_RECORD): ""}


EXCEL = [
    # A copy keeps no read-only attribute of the shipped add-in: the next
    # installation replaces it and the removal deletes it; the shipped one stays as it is.
    Scenario("A read-only shipped add-in: -E puts a writable copy in place, -E again replaces "
             "it, U -E takes it away, and nothing else changes",
             excel_machine(shipped_read_only=True),
             [Run(args=["-E"], exit_code=0,
                  changes=Changes(added={PLACED_ADDIN: text_file(ADDIN_TEXT), **RECORD_ADDED})),
              Run(args=["-E"], exit_code=0, changes=Changes()),
              Run(args=["U", "-E"], exit_code=0,
                  changes=Changes(removed={PLACED_ADDIN: text_file(ADDIN_TEXT),
                                           value_name(*EXCEL_RECORD): ""}))]),
    # The copy an earlier installation left in the machine-wide folder goes
    # when the user's folder had none.
    Scenario("-E puts the add-in in the user's XLStart folder with the record \"\"; "
             "U -E takes it away",
             excel_machine(placed=(MACHINE_ADDIN,)),
             [Run(args=["-E"], exit_code=0,
                  files={PLACED_ADDIN: ADDIN_TEXT, MACHINE_ADDIN: None, EXCEL_ADDINS: None},
                  registry={EXCEL_RECORD: ""}),
              Run(args=["U", "-E"], exit_code=0,
                  files={PLACED_ADDIN: None, EXCEL_ADDINS: None},
                  registry={EXCEL_RECORD: None})]),
    Scenario("InstType 1: -E puts the add-in in the machine-wide XLStart folder; U -E takes it "
             "away", excel_machine(inst_type=1),
             [Run(args=["-E"], exit_code=0,
                  files={MACHINE_ADDIN: ADDIN_TEXT, PLACED_ADDIN: None},
                  registry={EXCEL_RECORD: ""}),
              Run(args=["U", "-E"], exit_code=0,
                  files={MACHINE_ADDIN: None},
                  registry={EXCEL_RECORD: None})]),
    # Taken out, the add-in is listed uninstalled until Excel next starts:
    # without its Add-in Manager value Excel then forgets it.
    Scenario("-E into a folder of its own installs the add-in in Excel's list; U -E takes it "
             "out", excel_machine(),
             [Run(args=["-E", OWN_FOLDER], exit_code=0,
                  files={OWN_ADDIN: ADDIN_TEXT, PLACED_ADDIN: None,
                         EXCEL_ADDINS: f"1 {OWN_ADDIN}\r\n"},
                  registry={EXCEL_RECORD: OWN_FOLDER, REMEMBERED_OWN_ADDIN: None}),
              Run(args=["U", "-E"], exit_code=0,
                  files={OWN_ADDIN: None, EXCEL_ADDINS: f"0 {OWN_ADDIN}\r\n"},
                  registry={EXCEL_RECORD: None, REMEMBERED_OWN_ADDIN: None})],
             before=[REGISTER_EXCEL]),
    # The backslash before the closing quote is no escape: -E stays an option.
    # The record holds the folder as typed, its closing backslash too.
    Scenario("-W \"<folder with blanks>\\\" -E: Word's failure box, then Excel is set up; the"
             " record holds the folder as typed",
             excel_machine(),
             [Run(line=f'-W "{OWN_FOLDER}\\" -E', script=["click:OK"],
                  boxes=[box(WORD_TITLE["en"],
                             WORD_DID_NOT_START_EN + "\r\nError：" + NOT_REGISTERED,
                             buttons=("OK", "Help"))],
                  exit_code=0,
                  files={OWN_FOLDER + r"\VELTA130.dot": TEMPLATE_TEXT, WORD_ADDINS: None,
                         PLACED_ADDIN: ADDIN_TEXT},
                  registry={WORD_RECORD: OWN_FOLDER + "\\", EXCEL_RECORD: ""},
                  changes=Changes(added={OWN_FOLDER + r"\VELTA130.dot": text_file(TEMPLATE_TEXT),
                                         PLACED_ADDIN: text_file(ADDIN_TEXT),
                                         PRODUCT_KEY + r"\CLIENT": KEY,
                                         PRODUCT_KEY + r"\CLIENT\INSTALLINFO": KEY,
                                         value_name(*WORD_RECORD): OWN_FOLDER + "\\",
                                         value_name(*EXCEL_RECORD): ""}))]),
    Scenario("dialog: Excel's row ticked and OK installs the add-in; cleared and OK removes it",
             excel_machine(),
             [Run(script=["tick:Excel", "click:OK", "click:OK"],
                  dialogs=[setup_form("en", installed=WORD_AND_EXCEL)],
                  boxes=[box(TITLE["en"], CLOSING["en"], icon="information")],
                  exit_code=0,
                  files={PLACED_ADDIN: ADDIN_TEXT, EXCEL_ADDINS: None},
                  registry={EXCEL_RECORD: None}),
              Run(script=["untick:Excel", "click:OK", "click:OK"],
                  dialogs=[setup_form("en", installed=WORD_AND_EXCEL, ticked=("Excel",))],
                  boxes=[box(TITLE["en"], CLOSING["en"], icon="information")],
                  exit_code=0,
                  files={PLACED_ADDIN: None})]),
    *[refused_start(language) for language in LANGUAGES],
]

