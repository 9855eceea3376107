/*
 * Builds the messages a failed Word installation shows. Each message checks IsJapanese and returns
 * Japanese or English text; multi-line texts go through JoinLines, which puts CR LF between lines.
 * Single-line texts use Txt. Some messages take parts from their caller, such as the folder, the
 * word typed after -W, or the template name kWordTemplate.
 */
#include "word/word_install_messages.h"

#include "core/global_settings.h"
#include "core/message_text.h"
#include "word/word_folders.h"

// Shown when WordVersionNumber is 8 or less: the text names Word 2000 as the oldest version that
// works.
std::string WordTooOldMessage() {
  if (IsJapanese()) {
    return JoinLines({
        "VELTA/Word 連携翻訳を使用するには、Word2000 以降が必要です。",
        "お使いの Word のﾊﾞｰｼﾞｮﾝを確認してください。",
    });
  }
  return JoinLines({
      "Word2000 or later is necessary to use the VELTA/Word Translation.",
      "Please check the version of your Word.",
  });
}

std::string FilesMissingMessage() {
  if (IsJapanese()) {
    return JoinLines({
        "ｲﾝｽﾄｰﾙに必要なﾌｧｲﾙが見つかりません。",
        "VELTA ﾕｰｻﾞｰｽﾞ･ｶﾞｲﾄﾞの手順に従って、ｲﾝｽﾄｰﾙを再実行してください。",
    });
  }
  return JoinLines({
      "Files necessary for installation cannot be found. ",
      "Please reinstall following the steps in the VELTA Users Guide.",
  });
}

// The empty strings in the list become blank lines around the numbered steps. The Japanese text
// gives one step per line, while the English text runs some steps together on a line.
std::string NoStartupFolderMessage() {
  if (IsJapanese()) {
    return JoinLines({
        "Microsoft Word のｱﾄﾞｲﾝﾌﾟﾛｸﾞﾗﾑのｲﾝｽﾄｰﾙ場所である"
        " 【ｽﾀｰﾄｱｯﾌﾟ】 ﾌｫﾙﾀﾞが設定されていません。",
        "次の手順で 【ｽﾀｰﾄｱｯﾌﾟ】 ﾌｫﾙﾀﾞを設定してください。",
        "",
        "  1)  Microsoft Word の 【ﾂｰﾙ】 ﾒﾆｭｰの 【ｵﾌﾟｼｮﾝ】 ｺﾏﾝﾄﾞを実行する。",
        "  2) 【ｵﾌﾟｼｮﾝ】 ﾀﾞｲｱﾛｸﾞが開くので 【既定のﾌｫﾙﾀﾞ】 ﾀﾌﾞを選択する。",
        "  3) 【ﾌｧｲﾙの種類】 で 【ｽﾀｰﾄｱｯﾌﾟ】 を選択する。",
        "  4) 【変更】 ﾎﾞﾀﾝを押して、適切なﾌｫﾙﾀﾞを選択する。",
        "",
        "【ｽﾀｰﾄｱｯﾌﾟ】 ﾌｫﾙﾀﾞを設定した後に再度ｲﾝｽﾄｰﾙを実行してください。",
    });
  }
  return JoinLines({
      "[Startup] folder, where an add-in program of Microsoft Word is installed,",
      "is not configured.  Please perform the following steps to configure [Startup] folder: 1)",
      "Select [Options...] command from [Tools] menu of Microsoft Word. 2) [Options] dialog box "
      "appears.",
      "Select [File Locations] tab. 3) Select [Startup] under [File Types].",
      "4) Click [Modify] and select an appropriate folder.",
      "",
      "After configuring [Startup] folder, please reinstall.",
  });
}

// The typed word is passed through EchoedWord before it is shown, not placed in the text raw.
std::string NotAFolderMessage(const std::string& typed) {
  if (IsJapanese()) {
    return JoinLines({
        "-W の後に指定されたﾌｫﾙﾀﾞには VELTA/Word 連携翻訳をｲﾝｽﾄｰﾙすることができません。",
        "ﾄﾞﾗｲﾌﾞまたは共有ﾌｫﾙﾀﾞのﾙｰﾄより下にあるﾌｫﾙﾀﾞを指定してください。",
        "  ﾌｫﾙﾀﾞ: " + EchoedWord(typed),
    });
  }
  return JoinLines({
      "VELTA/Word Translation cannot be installed into the folder given after -W.",
      "Please give a folder below the root of a drive or a share.",
      "  Folder: " + EchoedWord(typed),
  });
}

// RecordFailedMessage, WordDidNotStartMessage and AddinNotRegisteredMessage are each a single
// line. A caller such as the unattended installation adds a line break and the error line itself.
std::string RecordFailedMessage() {
  return Txt("VELTA/Word 連携翻訳のｲﾝｽﾄｰﾙﾊﾟｽの登録に失敗しました。",
             "The registration of the installation pass of the VELTA/Word Translation failed.");
}

std::string WordDidNotStartMessage() {
  return Txt("Word の起動に失敗したため、VELTA/Word 連携ｱﾄﾞｲﾝの登録ができません。",
             "Because the Word failed to start, "
             "the add-in for VELTA/Word Translation cannot be registered.");
}

std::string AddinNotRegisteredMessage() {
  return Txt("VELTA/Word 連携ｱﾄﾞｲﾝの登録に失敗しました。",
             "The registration of the add-in for VELTA/Word Translation failed.");
}

namespace {

// On the NT family an extra sentence asks the user to get write rights from an administrator or to
// log in again as Administrator or Power User. The other text only names the folder.
std::string NoWritePermissionJapanese(bool ntFamily, const std::string& folder) {
  if (ntFamily) {
    return JoinLines({
        "以下のﾌｫﾙﾀﾞに書き込み権限がないため、VELTA/Word 連携翻訳をｲﾝｽﾄｰﾙ",
        "することができません。",
        "ｼｽﾃﾑ管理者に書き込み権限を設定してもらうか、Administrator ",
        "または Power User のﾕｰｻﾞIDでﾛｸﾞｲﾝし直してから、再度実行してください。",
        "  ﾌｫﾙﾀﾞ: " + folder,
    });
  }
  return JoinLines({
      "以下のﾌｫﾙﾀﾞに書き込み権限がないため、VELTA/Word 連携翻訳をｲﾝｽﾄｰﾙ",
      "することができません。",
      "  ﾌｫﾙﾀﾞ: " + folder,
  });
}

std::string NoWritePermissionEnglish(bool ntFamily, const std::string& folder) {
  if (ntFamily) {
    return JoinLines({
        "VELTA/Word Translation cannot be installed because you do not have write privileges",
        "to the following folders.  Please ask your system administrator to set the write "
        "privilege,",
        "or re-login using the User ID of an Administrator or Power user, then reinstall.",
        "  Folder: " + folder,
    });
  }
  return JoinLines({
      "VELTA/Word Translation cannot be installed because you do not have write privileges ",
      "to the following folders.",
      "  Folder: " + folder,
  });
}

}  // namespace

// ntFamily is passed on unchanged; only the language picks which of the two helpers builds the
// text.
std::string NoWritePermissionMessage(bool ntFamily, const std::string& folder) {
  return IsJapanese() ? NoWritePermissionJapanese(ntFamily, folder)
                      : NoWritePermissionEnglish(ntFamily, folder);
}

// folder fills the second checklist item, and the template file name from kWordTemplate fills the
// third. Blank entries separate the checklist from the closing notes.
std::string InstallationFailedMessage(const std::string& folder) {
  const std::string dot = kWordTemplate;
  if (IsJapanese()) {
    return JoinLines({
        "ｲﾝｽﾄｰﾙに失敗しました。",
        "以下の点が正しいことを確認して、再度実行してください。",
        "",
        "  1) Word が正しく起動できる。",
        "  2) Word のｵﾌﾟｼｮﾝで設定された【ｽﾀｰﾄｱｯﾌﾟ】ﾌｫﾙﾀﾞが存在する。",
        "     (【ｽﾀｰﾄｱｯﾌﾟ】ﾌｫﾙﾀﾞ: " + folder + ")",
        "  3) Word の【ｽﾀｰﾄｱｯﾌﾟ】ﾌｫﾙﾀﾞにある " + dot + " が書き込み可能である。",
        "  4) Word の【ｽﾀｰﾄｱｯﾌﾟ】ﾌｫﾙﾀﾞの存在するﾃﾞｨｽｸに十分な空き容量がある。",
        "",
        "  なお、直前に Word が異常終了した場合は、ﾏｼﾝを再起動してください。",
        "",
        "  ﾍﾙﾌﾟ「連携翻訳のｲﾝｽﾄｰﾙに関する注意」もご確認ください。",
    });
  }
  return JoinLines({
      "Installation failed.",
      "Please verify the following conditions and try again.",
      "",
      "  1) Word can start up correctly.",
      "  2) The [Startup] folder specified in Word options exists.",
      "     ([Startup] folder: " + folder + ")",
      "  3) Write permission is enabled for " + dot + " in the [Startup] folder of Word.",
      "  4) The disk containing the [Startup] folder of Word has enough space.",
      "",
      "  If Word has terminated abnormally, please restart the computer.",
      "",
      "  Please refer to [Precaution on Installing Application Translation] in Help.",
  });
}
