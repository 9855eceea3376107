/*
 * Builds the texts an Excel add-in installation shows when it fails, each made fresh on every call
 * in Japanese or English as the language setting decides, with multi-line texts joined line by
 * line.
 */
#include "excel/excel_install_messages.h"

#include "core/global_settings.h"
#include "core/message_text.h"

std::string ExcelTooOldMessage() {
  if (IsJapanese()) {
    return JoinLines({
        "VELTA/Excel 連携翻訳を使用するには、Excel2000 以降が必要です。",
        "お使いの Excel のﾊﾞｰｼﾞｮﾝを確認してください。",
    });
  }
  return JoinLines({
      "Excel2000 or later is necessary to use the VELTA/Excel Translation.",
      "Please check the version of your Excel.",
  });
}

std::string ExcelFilesMissingMessage() {
  if (IsJapanese()) {
    return JoinLines({
        "ｲﾝｽﾄｰﾙに必要なﾌｧｲﾙが見つかりません。",
        "VELTA ﾕｰｻﾞｰｽﾞ･ｶﾞｲﾄﾞの手順に従って、ｲﾝｽﾄｰﾙを再実行してください。",
    });
  }
  return JoinLines({
      "Files necessary for installation cannot be found.",
      "Please reinstall following the steps in the VELTA Users Guide.",
  });
}

// A single line chosen by language, unlike the two-line texts above it.
std::string ExcelRecordFailedMessage() {
  return Txt("VELTA/Excel 連携翻訳のｲﾝｽﾄｰﾙﾊﾟｽの登録に失敗しました。",
             "The registration of the installation pass of the VELTA/Excel Translation failed.");
}

std::string ExcelDidNotStartMessage() {
  return Txt("Excel の起動に失敗したため、VELTA/Excel 連携ｱﾄﾞｲﾝの登録ができません。",
             "Because the Excel failed to start, "
             "the add-in for VELTA/Excel Translation cannot be registered.");
}

std::string ExcelAddinNotRegisteredMessage() {
  return Txt("VELTA/Excel 連携ｱﾄﾞｲﾝの登録に失敗しました。",
             "The registration of the add-in for VELTA/Excel Translation failed.");
}

// The folder always comes last, on its own indented line; only on the NT family is a middle part
// added asking for write privilege from an administrator or a new login as Administrator or Power
// user.
std::string ExcelNoWritePermissionMessage(bool ntFamily, const std::string& folder) {
  if (IsJapanese()) {
    const std::string head = JoinLines({
        "以下のﾌｫﾙﾀﾞに書き込み権限がないため、VELTA/Excel 連携翻訳をｲﾝｽﾄｰﾙ",
        "することができません。",
    });
    if (!ntFamily)
      return JoinLines({
          head,
          "  ﾌｫﾙﾀﾞ: " + folder,
      });
    return JoinLines({
        head,
        "ｼｽﾃﾑ管理者に書き込み権限を設定してもらうか、Administrator ",
        "または Power user のﾕｰｻﾞIDでﾛｸﾞｲﾝし直してから、再度実行してください。",
        "  ﾌｫﾙﾀﾞ: " + folder,
    });
  }
  const std::string head = JoinLines({
      "VELTA/Excel Translation cannot be installed because you do not have write privileges ",
      "to the following folders.",
  });
  if (!ntFamily)
    return JoinLines({
        head,
        "  Folder: " + folder,
    });
  return JoinLines({
      head,
      "Please ask your system administrator to set the write privilege, ",
      "or re-login using the User ID of an Administrator or Power user, then "
      "reinstall.",
      "  Folder: " + folder,
  });
}

// The folder parameter is ignored, so every failure not covered by another message gets this same
// text, which points to the help topic.
std::string ExcelInstallationFailedMessage(const std::string&) {
  if (IsJapanese()) {
    return JoinLines({
        "VELTA/Excel 連携のｲﾝｽﾄｰﾙに失敗しました。",
        "ﾍﾙﾌﾟ「連携翻訳のｲﾝｽﾄｰﾙに関する注意」をご確認ください。",
    });
  }
  return JoinLines({
      "VELTA/Excel Translation installation failed.",
      "Please refer to [Precaution on Installing Application Translation] in Help.",
  });
}
