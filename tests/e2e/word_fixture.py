"""The Word journeys' machine (the rig's Word 2003 machine with a folder of
its own for an unattended installation), the records the program writes, and
the Office stand-in playing Word 2003."""
from rig.paths import OFFICESTUB_EXE, windows_path
from rig.snapshot import KEY, value_name
from rig.word_machine import PRODUCT_KEY
from rig.word_machine import word_machine as rig_word_machine
from scenario import TIME_LIMIT_SECONDS, Command

OWN_FOLDER = r"C:\Some Folder"
RETURN_NO = (PRODUCT_KEY + r"\LINKPREP", "ReturnNo")
WORD_RECORD = (PRODUCT_KEY + r"\CLIENT\INSTALLINFO", "MS-Word")


def answer_added(return_no: str) -> dict[str, str]:
    """What a U-All run adds for the program that started it: "ReturnNo",
    in a key of its own below the product's."""
    return {RETURN_NO[0]: KEY, value_name(*RETURN_NO): return_no}


def word_machine(language: str = "en", coordinated: bool = False, layout: str = "new",
                 other_users: tuple[str, ...] = (), library: str = "program") -> str:
    return (rig_word_machine(language, coordinated, layout, other_users, library) +
            f"folder {OWN_FOLDER}\n")


OFFICESTUB = windows_path(OFFICESTUB_EXE)
REGISTER_WORD = Command([OFFICESTUB, "/regserver", "Word", "11"])
# Registered, started as the user would have it open, and waited for.
WORD_RUNNING = [REGISTER_WORD,
                Command([OFFICESTUB, "/run", "Word", "11"], background=True),
                Command([OFFICESTUB, "/wait", "Word", "11", str(TIME_LIMIT_SECONDS)])]
STOP_WORD = Command([OFFICESTUB, "/stop", "Word", "11"])
