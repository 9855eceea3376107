#include "excel/excel_uninstall.h"

#include <optional>

#include "core/file_exists.h"
#include "core/folder_setting.h"
#include "core/global_settings.h"
#include "core/last_error.h"
#include "core/message_text.h"
#include "core/path_text.h"
#include "excel/excel_automation.h"
#include "excel/excel_folders.h"
#include "excel/excel_install_info.h"
#include "excel/excel_startup.h"
#include "excel/excel_uninstall_messages.h"
#include "office/write_failure.h"
#include "platform/platform.h"

namespace {

constexpr std::uint32_t kErrorPathNotFound = 3;

// Unattended removal works on the recorded folder, which ExcelInstallInfo
// then holds; nullopt when the record names no folder, or could not be read
// and so may name one the removal does not know. "" when the folder is the
// XLStart folder and none is known.
std::optional<std::string> RemovalFolder() {
  auto& s = GlobalSettings;
  if (!s.CmdLineMode) return GetExcelStartupPath();
  const Presence record = ExcelInstallInfoPresence(s.ExcelInstallInfo);
  if (record == Presence::Unknown) return std::nullopt;
  if (record == Presence::Absent || s.ExcelInstallInfo.empty()) return GetExcelStartupPath();
  return FullFolder(s.ExcelInstallInfo);
}

// False when the add-in was there and could not be deleted.
bool DeleteAddin(const std::string& path) {
  if (IsShippedExcelAddin(path)) return true;
  if (FilePresence(path) == Presence::Absent) {
    // Without an add-in in the XLStart folder, a copy in the machine-wide
    // XLStart folder is what Excel would load; its removal is tried.
    static_cast<void>(DeleteOldExcelAddin());
    return true;
  }
  ClearLastError();
  return !RecordFailure(sys().files.DeleteFile(path));
}

// The record goes only once Excel's list no longer has the add-in installed,
// so that a removal which could not start Excel, or could not uncheck the
// add-in, can be run again; the error line tells which.
bool ForgetInstallation(const std::string& path, std::string& message) {
  if (!GlobalSettings.ExcelInstallInfo.empty() && UnregisterExcelAddin(path) != 0) {
    message = ExcelDidNotStartForRemovalMessage() + "\r\n" + ErrorLine();
    return false;
  }
  static_cast<void>(DeleteExcelInstallInfo());  // a record of nothing misleads no one
  return true;
}

}  // namespace

bool UninstallExcelAddin(std::string& message) {
  if (ExcelVersionNumber() <= 8) {
    message = ExcelTooOldForRemovalMessage();
    return false;
  }
  const auto configured = RemovalFolder();
  if (!configured) {
    // The add-in may lie where the removal cannot look: it is not called removed.
    ClearLastError();
    RaiseLastError({kErrorPathNotFound, ""});
    message = ExcelRemovalFailedMessage("");
    return false;
  }
  std::string path;
  if (configured->empty()) {
    // No XLStart folder is known: the add-in is not looked for at the root of
    // a drive, and a copy in the machine-wide folder is the one Excel loads.
    static_cast<void>(DeleteOldExcelAddin());
  } else {
    const std::string folder = WithoutTrailingSeparator(*configured);
    path = folder + "\\" + kExcelAddin;
    if (!DeleteAddin(path)) {
      message = WriteFailureMessage(folder, ExcelNoWritePermissionForRemovalMessage,
                                    ExcelRemovalFailedMessage);
      return false;
    }
  }
  return !GlobalSettings.CmdLineMode || ForgetInstallation(path, message);
}
