/*
 * Builds the texts a failed removal of the Excel add-in shows, in Japanese or English. The
 * write-permission text differs by platform family, and the generic failure text is built from the
 * last error rather than from the folder.
 */
#include "excel/excel_uninstall_messages.h"

#include "core/global_settings.h"
#include "core/last_error.h"
#include "core/message_text.h"

std::string ExcelTooOldForRemovalMessage() {
  if (IsJapanese()) {
    return JoinLines({
        "Excel2000 以降を使用していない場合は、VELTA/Excel 連携翻訳のｱﾝｲﾝｽﾄｰﾙは行えません。",
        "お使いの Excel のﾊﾞｰｼﾞｮﾝを確認してください。",
    });
  }
  return JoinLines({
      "When you are not using Excel2000 or later, "
      "the VELTA/Excel Translation cannot be uninstalled.",
      "Please check the version of your Excel.",
  });
}

std::string ExcelDidNotStartForRemovalMessage() {
  return Txt("Excel の起動に失敗したため、VELTA/Excel 連携ｱﾄﾞｲﾝの解除ができません。",
             "Because the Excel failed to start, "
             "the add-in for VELTA/Excel cannot be released.");
}

namespace {

std::string NoWritePermissionJapanese(bool ntFamily, const std::string& folder) {
  const std::string first = "以下のﾌｫﾙﾀﾞに書き込み権限がないため、VELTA/Excel 連携翻訳をｱﾝｲﾝｽﾄｰﾙ";
  if (ntFamily) {
    return JoinLines({
        first,
        "することができません。",
        "ｼｽﾃﾑ管理者に書き込み権限を設定してもらうか、Administrator ",
        "または Power user のﾕｰｻﾞIDでﾛｸﾞｲﾝし直してから、再度実行してください。",
        "  ﾌｫﾙﾀﾞ: " + folder,
    });
  }
  // Off the NT family, the text names the toolbar from GlobalSettings.ToolBarName and asks the
  // user to remove it from Excel's add-ins or to close other applications, instead of asking for
  // privileges.
  return JoinLines({
      first,
      "することができません。 ",
      GlobalSettings.ToolBarName +
          " がｱﾄﾞｲﾝに登録されている場合は、ｱﾄﾞｲﾝを削除してください。または、",
      "他のｱﾌﾟﾘｹｰｼｮﾝを実行している場合は､終了させてからｱﾝｲﾝｽﾄｰﾙを行ってください。",
      "  ﾌｫﾙﾀﾞ: " + folder,
  });
}

std::string NoWritePermissionEnglish(bool ntFamily, const std::string& folder) {
  if (ntFamily) {
    return JoinLines({
        "VELTA/Excel Translation cannot be uninstalled because you do not have write "
        "privileges ",
        " to the following folders. ",
        "Please ask your system administrator to set the write privilege,",
        "or re-login using the User ID of an Administrator or Power user, then reinstall.",
        "  Folder: " + folder,
    });
  }
  // The same content as the Japanese branch; only the indentation of the folder line differs from
  // the NT text.
  return JoinLines({
      "VELTA/Excel Translation cannot be uninstalled because you do not have write privileges",
      "to the following folders.",
      "If " + GlobalSettings.ToolBarName + " is registered as add-in, please delete the add-in.",
      "If other applications are running, quit them then uninstall.",
      "   Folder: " + folder,
  });
}

}  // namespace

std::string ExcelNoWritePermissionForRemovalMessage(bool ntFamily, const std::string& folder) {
  return IsJapanese() ? NoWritePermissionJapanese(ntFamily, folder)
                      : NoWritePermissionEnglish(ntFamily, folder);
}

// The folder is ignored. The text is the last error's number and description over the termination
// line; e.g. number 3 with an empty description, as UninstallExcelAddin raises for an unreadable
// record, gives "3 " on the first line.
std::string ExcelRemovalFailedMessage(const std::string&) {
  const ClassicError& error = LastError();
  return JoinLines({
      std::to_string(error.number) + " " + error.description,
      Txt("処理を中止します。", "Processing will be terminated."),
  });
}
