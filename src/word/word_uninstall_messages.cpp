/*
 * Builds the text shown to the user when removing the Word add-in fails, with one function for
 * each failure. Most of them choose between a Japanese and an English text by IsJapanese(), and
 * JoinLines joins the lines, where an empty string gives a blank line.
 * WordDidNotStartForRemovalMessage instead passes both texts to Txt. The callers pass in the
 * folder concerned, and the messages show it, or the template's path inside it, as their closing
 * detail. The write-permission message also changes its advice depending on whether the system is
 * of the NT family.
 */
#include "word/word_uninstall_messages.h"

#include "core/global_settings.h"
#include "core/message_text.h"
#include "word/word_folders.h"

// For a Word older than Word2000: both texts tell the user to check the Word version and offer no
// further steps.
std::string WordTooOldForRemovalMessage() {
  if (IsJapanese()) {
    return JoinLines({
        "Word2000 以降を使用していない場合は、VELTA/Word 連携翻訳のｱﾝｲﾝｽﾄｰﾙは行えません。",
        "お使いの Word のﾊﾞｰｼﾞｮﾝを確認してください。",
    });
  }
  return JoinLines({
      "When you are not using Word2000 or later, "
      "the VELTA/Word Translation cannot be uninstalled. ",
      "Please check the version of your Word.",
  });
}

// For a Word whose Startup folder is not set, which is the folder the add-in lives in. The three
// numbered lines walk the user through Word's Options dialog to the File Locations tab, in the
// user's language.
std::string WordSettingsProblemMessage() {
  if (IsJapanese()) {
    return JoinLines({
        "Word の環境設定に異常があります。",
        "",
        "Microsoft Word のｱﾄﾞｲﾝﾌﾟﾛｸﾞﾗﾑのｲﾝｽﾄｰﾙ場所である"
        " 【ｽﾀｰﾄｱｯﾌﾟ】 ﾌｫﾙﾀﾞが設定されていません。",
        "次の手順で 【ｽﾀｰﾄｱｯﾌﾟ】 ﾌｫﾙﾀﾞ の設定を確認してください。",
        "",
        "  1)  Microsoft Word の 【ﾂｰﾙ】 ﾒﾆｭｰの 【ｵﾌﾟｼｮﾝ】 ｺﾏﾝﾄﾞを実行する。",
        "  2) 【ｵﾌﾟｼｮﾝ】 ﾀﾞｲｱﾛｸﾞが開くので 【規定のﾌｫﾙﾀﾞ】 ﾀﾌﾞを選択する。",
        "  3) 【ﾌｧｲﾙの種類】 で 【ｽﾀｰﾄｱｯﾌﾟ】 が正しく設定されているか確認する。",
    });
  }
  return JoinLines({
      "A problem was found in Word environment settings.",
      "",
      "[Startup] folder, where an add-in program of Microsoft Word is installed,",
      "is not configured.",
      "Please perform the following steps to verify [Startup] folder.",
      "",
      "  1) Select [Options...] command from [Tools] menu of Microsoft Word.",
      "  2) [Options] dialog box appears.  Select [File Locations] tab.",
      "  3) Select [Startup] under [File Types] to check whether the folder is "
      "correctly configured.",
  });
}

// Unlike the other messages, the two language versions are given side by side to Txt and are not
// split by IsJapanese() here.
std::string WordDidNotStartForRemovalMessage() {
  return Txt("Word の起動に失敗したため、VELTA/Word 連携ｱﾄﾞｲﾝの解除ができません。",
             "Because the Word failed to start, the add-in for VELTA/Word cannot be released.");
}

namespace {

// Both branches share the same two-line head and end with the indented folder line. Only the
// advice in between depends on ntFamily: NT asks for an administrator or a re-login, while other
// systems ask to remove the toolbar add-in or to close other programs.
std::string NoWritePermissionJapanese(bool ntFamily, const std::string& folder) {
  const std::string head = JoinLines({
      "以下のﾌｫﾙﾀﾞに書き込み権限がないため、VELTA/Word 連携翻訳をｱﾝｲﾝｽﾄｰﾙ",
      "することができません。",
  });
  if (ntFamily) {
    return JoinLines({
        head,
        "ｼｽﾃﾑ管理者に書き込み権限を設定してもらうか、Administrator ",
        "または Power user のﾕｰｻﾞIDでﾛｸﾞｲﾝし直してから、再度実行してください。",
        "  ﾌｫﾙﾀﾞ: " + folder,
    });
  }
  // The add-in's name comes from GlobalSettings.ToolBarName at call time, so the text follows
  // whatever name the settings hold.
  return JoinLines({
      head,
      GlobalSettings.ToolBarName +
          " がｱﾄﾞｲﾝに登録されている場合は、ｱﾄﾞｲﾝを削除してください。または、",
      "他のｱﾌﾟﾘｹｰｼｮﾝを実行している場合は､終了させてからｱﾝｲﾝｽﾄｰﾙを行ってください。",
      "  ﾌｫﾙﾀﾞ: " + folder,
  });
}

std::string NoWritePermissionEnglish(bool ntFamily, const std::string& folder) {
  const std::string head = JoinLines({
      "VELTA/Word Translation cannot be uninstalled because you do not have write privileges",
      "to the following folders.",
  });
  if (ntFamily) {
    return JoinLines({
        head,
        "Please ask your system administrator to set the write privilege,",
        "or re-login using the User ID of an Administrator or Power user, then "
        "reinstall.",
        "  Folder: " + folder,
    });
  }
  return JoinLines({
      head,
      "If " + GlobalSettings.ToolBarName + " is registered as add-in, please delete the add-in.",
      "If other applications are running, quit them then uninstall.",
      "  Folder: " + folder,
  });
}

}  // namespace

// Only picks the language; the ntFamily and folder arguments pass through unchanged to either
// builder.
std::string NoWritePermissionForRemovalMessage(bool ntFamily, const std::string& folder) {
  return IsJapanese() ? NoWritePermissionJapanese(ntFamily, folder)
                      : NoWritePermissionEnglish(ntFamily, folder);
}

std::string RemovalFailedMessage(const std::string& folder) {
  // The path joins the folder and kWordTemplate with one backslash. For example, the folder
  // "C:\Startup" gives "C:\Startup\" followed by the template name. Both texts ask the user to
  // delete that file by hand.
  const std::string path = folder + "\\" + kWordTemplate;
  if (IsJapanese()) {
    return JoinLines({
        "ｱﾝｲﾝｽﾄｰﾙに失敗しました。",
        "",
        "Wordの 【ﾂｰﾙ】→【ｵﾌﾟｼｮﾝ】→【規定のﾌｫﾙﾀﾞ】 で",
        "【ｽﾀｰﾄｱｯﾌﾟ】 ﾌｫﾙﾀﾞのﾊﾟｽを調べてください。",
        "そして、Word を一旦終了して、【ｽﾀｰﾄｱｯﾌﾟ】 ﾌｫﾙﾀﾞにある ",
        path + " を直接削除してください。",
        "",
        "処理を終了します。",
    });
  }
  return JoinLines({
      "Uninstallation failed.      ",
      "",
      "Check the path of [Startup] folder by selecting [Tools]->[Options...]->[File "
      "Locations] in Word.",
      "Then quit Word, and manually remove " + path + " in [Startup] folder.",
      "",
      "Processing will be terminated. ",
  });
}
