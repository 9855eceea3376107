/*
 * Builds the texts a failed PowerPoint removal shows, in Japanese or English through IsJapanese or
 * Txt. Multi-line texts are joined by JoinLines. The general failure text reads LastError when it
 * is called, so the caller must set the error first, as DeleteRecordedCopy does with
 * RaiseLastError.
 */
#include "powerpoint/powerpoint_uninstall_messages.h"

#include "core/global_settings.h"
#include "core/last_error.h"
#include "core/message_text.h"

namespace {

std::string ProcessingTerminated() {
  return Txt("処理を中止します。", "Processing will be terminated.");
}

// ntFamily selects the advice. On the NT family, the user is told to get write rights or log in as
// Administrator or Power user. Otherwise, the user is told to remove the toolbar add-in and close
// other applications.
std::string NoWritePermissionJapanese(bool ntFamily, const std::string& folder) {
  if (ntFamily) {
    return JoinLines({
        "以下のﾌｫﾙﾀﾞに書き込み権限がないため、VELTA/PowerPoint 連携翻訳をｱﾝｲﾝｽﾄｰﾙ",
        "することができません。",
        "ｼｽﾃﾑ管理者に書き込み権限を設定してもらうか、Administrator ",
        "または Power user のﾕｰｻﾞIDでﾛｸﾞｲﾝし直してから、再度実行してください。",
        "  ﾌｫﾙﾀﾞ: " + folder,
    });
  }
  // This text includes GlobalSettings.ToolBarName, which stays as set at start-up; when no name
  // was read, the line starts with its blank.
  return JoinLines({
      "以下のﾌｫﾙﾀﾞに書き込み権限がないため、VELTA/PowerPoint 連携翻訳をｱﾝｲﾝｽﾄｰﾙ",
      "することができません。 ",
      GlobalSettings.ToolBarName +
          " がｱﾄﾞｲﾝに登録されている場合は、ｱﾄﾞｲﾝを削除してください。または、",
      "他のｱﾌﾟﾘｹｰｼｮﾝを実行している場合は､終了させてからｱﾝｲﾝｽﾄｰﾙを行ってください。",
      "  ﾌｫﾙﾀﾞ: " + folder,
  });
}

// Same split on ntFamily as the Japanese text, with the same advice on each side.
std::string NoWritePermissionEnglish(bool ntFamily, const std::string& folder) {
  if (ntFamily) {
    return JoinLines({
        "VELTA/PowerPoint Translation cannot be uninstalled because you do not have "
        "write privileges ",
        " to the following folders. ",
        "Please ask your system administrator to set the write privilege,",
        "or re-login using the User ID of an Administrator or Power user, then "
        "reinstall.",
        "  Folder: " + folder,
    });
  }
  return JoinLines({
      "VELTA/PowerPoint Translation cannot be uninstalled because you do not have "
      "write privileges",
      "to the following folders.",
      "If " + GlobalSettings.ToolBarName + " is registered as add-in, please delete the add-in.",
      "If other applications are running, quit them then uninstall.",
      "   Folder: " + folder,
  });
}

}  // namespace

// UninstallPowerPointAddin returns this whenever the version number is 8 or lower, so a missing
// version gets this text too.
std::string PowerPointTooOldForRemovalMessage() {
  if (IsJapanese()) {
    return JoinLines({
        "PowerPoint2000 以降を使用していない場合は、VELTA/PowerPoint "
        "連携のｱﾝｲﾝｽﾄｰﾙは行えません。",
        "お使いの PowerPoint のﾊﾞｰｼﾞｮﾝを確認してください。",
    });
  }
  return JoinLines({
      "When you are not using PowerPoint2000 or later, "
      "the VELTA/PowerPoint Translation cannot be uninstalled.",
      "Please check the version of your PowerPoint.",
  });
}

std::string PowerPointNoWritePermissionForRemovalMessage(bool ntFamily, const std::string& folder) {
  return IsJapanese() ? NoWritePermissionJapanese(ntFamily, folder)
                      : NoWritePermissionEnglish(ntFamily, folder);
}

// The folder argument is ignored. The text is whatever number and description LastError holds at
// this moment, followed by the stop line.
std::string PowerPointRemovalFailedMessage(const std::string& /*folder*/) {
  return JoinLines({
      std::to_string(LastError().number) + " " + LastError().description,
      ProcessingTerminated(),
  });
}

// Used when any registration delete returned nonzero. The record is then kept, so the removal can
// be run again.
std::string PowerPointRegistrationStaysMessage() {
  return JoinLines({
      Txt("VELTA/PowerPoint 連携翻訳の登録の削除に失敗しました。",
          "The deletion of the registration of the VELTA/PowerPoint Translation "
          "failed."),
      ProcessingTerminated(),
  });
}
