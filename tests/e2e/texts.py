"""The program's texts as a user must see them, to the character."""

TITLE_EN = "Setup Application Translation"
TITLE_JA = "連携翻訳のｾｯﾄｱｯﾌﾟ"
TITLE = {"en": TITLE_EN, "ja": TITLE_JA}
WORD_TITLE = {"en": "VELTA/Word Translation", "ja": "VELTA/Word 連携翻訳"}
ACROBAT_TITLE = {"en": "VELTA/Acrobat Translation", "ja": "VELTA/Acrobat 連携翻訳"}
READER_TITLE = {"en": "VELTA/Acrobat Translation(Reader)", "ja": "VELTA/Acrobat 連携翻訳(Reader)"}

LABEL = {
    "en": "Check the application to be used in Application\r\n"
          "Translation. Remove the check mark when Application Translation is not to be used.",
    "ja": "連携翻訳を使用するｱﾌﾟﾘｹｰｼｮﾝをﾁｪｯｸしてください。\r\n"
          "また、連携翻訳を使用しない場合には、ﾁｪｯｸをはずしてください。",
}
BUTTONS = {"en": ("OK", "Cancel", "&Help"), "ja": ("OK", "ｷｬﾝｾﾙ", "ﾍﾙﾌﾟ(&H)")}
CLOSE_CHECKED = {
    "en": "Please terminate all the checked applications before clicking the OK button.",
    "ja": "[OK] ﾎﾞﾀﾝをｸﾘｯｸする前に、ﾁｪｯｸが付いているｱﾌﾟﾘｹｰｼｮﾝはすべて終了させてください。",
}
START_MENU_HINT_EN = ('Setup Application Translation can be started from the "Environment" menu '
                      'in the "VELTA Main Window" or from "Programs" - "VELTA V13.0" menu.')
CLOSING = {"en": "Exiting Application Translation setup.", "ja": "連携翻訳のｾｯﾄｱｯﾌﾟが終了しました。"}

WORD_RUNNING_EN = ("Unable to setup VELTA/Word Application Translation because Word is running."
                   "\r\nExit Word and set up VELTA/Word Application Translation again. ")
GUARD_READER_RUNNING_EN = (
    "Because the following products are running, \r\n"
    "the coordinated translation functions will not be uninstalled.\r\n\r\n"
    "  Acrobat / Reader\r\n\r\n"
    "Please quit the target products and push the [Retry] button.\r\n"
    "\r\n"
    "To abort uninstallation, push the [Abort] button.\r\n"
    "To continue uninstallation, push the [Ignore] button.")
GUARD_WORD_RUNNING_EN = (
    "Because the following products are running, \r\n"
    "the coordinated translation functions will not be uninstalled.\r\n\r\n"
    "  Word\r\n\r\n"
    "Please quit the target products and push the [Retry] button.\r\n"
    " * When Word is specified for a mail form of Outlook, quit Outlook, too.\r\n"
    "\r\n"
    "To abort uninstallation, push the [Abort] button.\r\n"
    "To continue uninstallation, push the [Ignore] button.")

EXCEL_TITLE = {"en": "VELTA/Excel Translation", "ja": "VELTA/Excel 連携翻訳"}
WORD_DID_NOT_START_EN = ("Because the Word failed to start, the add-in for VELTA/Word Translation "
                         "cannot be registered.")
EXCEL_DID_NOT_START = {
    "en": "Because the Excel failed to start, the add-in for VELTA/Excel Translation cannot be "
          "registered.",
    "ja": "Excel の起動に失敗したため、VELTA/Excel 連携ｱﾄﾞｲﾝの登録ができません。",
}
EXCEL_DID_NOT_START_FOR_REMOVAL = {
    "en": "Because the Excel failed to start, the add-in for VELTA/Excel cannot be released.",
    "ja": "Excel の起動に失敗したため、VELTA/Excel 連携ｱﾄﾞｲﾝの解除ができません。",
}
ERROR_LINE = {"en": "Error：", "ja": "ｴﾗｰ："}

def plugin_failed_en(feature: str, application: str, operation: str = "Install") -> str:
    """The plug-in failure message on Windows NT and later; its lines break with a lone CR."""
    return (f"VELTA/{feature} {operation} failed.\r"
            "Please verify the following points:\r"
            "\r"
            "  1)  The user who is logging in has the administrator authority.\r"
            f"  2)  {application} is not running.\r"
            f"  3)  The folder in which {application} is installed can be written in.\r"
            "  4)  The file necessary for setup exists.\r"
            "\r"
            "Disregard this message if administrator users have already set it up.")


ACROBAT_INSTALL_FAILED_EN = plugin_failed_en("Acrobat Translation", "Acrobat")
READER_INSTALL_FAILED_EN = plugin_failed_en("Acrobat Translation (Reader)",
                                            "Adobe Reader/Acrobat Reader")
READER_UNINSTALL_FAILED_EN = plugin_failed_en("Acrobat Translation (Reader)",
                                              "Adobe Reader/Acrobat Reader", "Uninstall")

# What /? and /help show.
HELP = {
    "en": "Usage: linkprep.exe [/quiet] [/log[:PATH]] [/status] [U | U-All] [-W [FOLDER]] "
          "[-E [FOLDER]] [-P [FOLDER]] [-AF] [-AR] [-O]\r\n"
          "\r\n"
          "Arguments:\r\n"
          "  Without arguments the set-up dialog opens.\r\n"
          "  A: opens the dialog after an automatic start\r\n"
          "  options: set up the applications they name, without the dialog\r\n"
          "  U options: remove the coordination of the applications they name\r\n"
          "  U-All: removes every coordination of every user, for the product's uninstaller\r\n"
          "Options:\r\n"
          "  -W [FOLDER]: Word\r\n"
          "  -E [FOLDER]: Excel\r\n"
          "  -P [FOLDER]: PowerPoint\r\n"
          "  -AF: Acrobat\r\n"
          "  -AR: Adobe Reader / Acrobat Reader\r\n"
          "  -O: PELIX\r\n"
          "  FOLDER: a folder of its own for the add-in, when setting up\r\n"
          "Switches, before the arguments:\r\n"
          "  /quiet: shows no window and no box; each answer is taken for you and logged\r\n"
          "  /log[:PATH]: appends a log to PATH, a full path; /log alone: LinkPrep.log in the "
          "temporary folder\r\n"
          "  /status: reports whether each application is coordinated; changes nothing\r\n"
          "  /? /help: shows this help\r\n"
          "Exit codes, when a switch is given:\r\n"
          "  0: done; /status: every application asked about is coordinated\r\n"
          "  1: /status: an application asked about is not coordinated\r\n"
          "  87: switches or options that cannot be understood\r\n"
          "  1602: U-All stopped: a product application is running\r\n"
          "  1603: a requested operation failed\r\n"
          "  1618: another copy of the program is running",
    "ja": "使い方：linkprep.exe [/quiet] [/log[:ﾊﾟｽ]] [/status] [U | U-All] [-W [ﾌｫﾙﾀﾞ]] "
          "[-E [ﾌｫﾙﾀﾞ]] [-P [ﾌｫﾙﾀﾞ]] [-AF] [-AR] [-O]\r\n"
          "\r\n"
          "引数：\r\n"
          "  引数がなければｾｯﾄｱｯﾌﾟ ﾀﾞｲｱﾛｸﾞを表示します。\r\n"
          "  A：自動起動のあとにﾀﾞｲｱﾛｸﾞを表示します\r\n"
          "  ｵﾌﾟｼｮﾝ：指定したｱﾌﾟﾘｹｰｼｮﾝとの連携をﾀﾞｲｱﾛｸﾞなしでｾｯﾄｱｯﾌﾟします\r\n"
          "  U ｵﾌﾟｼｮﾝ：指定したｱﾌﾟﾘｹｰｼｮﾝとの連携を解除します\r\n"
          "  U-All：すべてのﾕｰｻﾞｰのすべての連携を解除します（製品のｱﾝｲﾝｽﾄｰﾙ用）\r\n"
          "ｵﾌﾟｼｮﾝ：\r\n"
          "  -W [ﾌｫﾙﾀﾞ]：Word\r\n"
          "  -E [ﾌｫﾙﾀﾞ]：Excel\r\n"
          "  -P [ﾌｫﾙﾀﾞ]：PowerPoint\r\n"
          "  -AF：Acrobat\r\n"
          "  -AR：Adobe Reader / Acrobat Reader\r\n"
          "  -O：PELIX\r\n"
          "  ﾌｫﾙﾀﾞ：ｾｯﾄｱｯﾌﾟするときにｱﾄﾞｲﾝを置く専用のﾌｫﾙﾀﾞ\r\n"
          "ｽｲｯﾁ（引数の前に指定します）：\r\n"
          "  /quiet：ｳｨﾝﾄﾞｳもﾒｯｾｰｼﾞも表示しません。応答は自動で選ばれ、ﾛｸﾞに記録されます\r\n"
          "  /log[:ﾊﾟｽ]：ﾌﾙﾊﾟｽで指定したﾛｸﾞに追記します。/log だけなら一時ﾌｫﾙﾀﾞの LinkPrep.log\r\n"
          "  /status：各ｱﾌﾟﾘｹｰｼｮﾝの連携状態を報告します。何も変更しません\r\n"
          "  /? /help：このﾍﾙﾌﾟを表示します\r\n"
          "終了ｺｰﾄﾞ（ｽｲｯﾁを指定したとき）：\r\n"
          "  0：完了。/status：指定したｱﾌﾟﾘｹｰｼｮﾝはすべて連携済み\r\n"
          "  1：/status：連携していないｱﾌﾟﾘｹｰｼｮﾝがあります\r\n"
          "  87：解釈できないｽｲｯﾁまたはｵﾌﾟｼｮﾝ\r\n"
          "  1602：製品のｱﾌﾟﾘｹｰｼｮﾝが実行中のため U-All を中止しました\r\n"
          "  1603：要求された処理が失敗しました\r\n"
          "  1618：このﾌﾟﾛｸﾞﾗﾑが既に実行中です",
}
