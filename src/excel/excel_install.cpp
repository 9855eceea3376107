#include "excel/excel_install.h"

#include "core/file_exists.h"
#include "core/folder_setting.h"
#include "core/global_settings.h"
#include "core/last_error.h"
#include "core/message_text.h"
#include "core/path_text.h"
#include "excel/excel_automation.h"
#include "excel/excel_folders.h"
#include "excel/excel_install_info.h"
#include "excel/excel_install_messages.h"
#include "excel/excel_other_versions.h"
#include "excel/excel_startup.h"
#include "office/write_failure.h"
#include "platform/platform.h"

namespace {

// Takes away what the last unattended installation put in place. Each step
// is best effort: the installation that follows puts everything right.
void RemoveRecordedInstallation() {
  std::string recorded;
  if (!GetExcelInstallInfo(recorded)) return;
  const std::string folder =
      recorded.empty() ? GetExcelStartupPath() : FullFolder(recorded).value_or("");
  // With no folder known there is nothing to take away, and no add-in for
  // Excel to forget: never one at the root of a drive.
  const std::string old =
      folder.empty() ? "" : WithoutTrailingSeparator(folder) + "\\" + kExcelAddin;
  if (!old.empty() && FileExists(old) && !IsShippedExcelAddin(old)) {
    NoteFailure(sys().files.DeleteFile(old));
  }
  static_cast<void>(DeleteExcelInstallInfo());
  if (!recorded.empty()) static_cast<void>(UnregisterExcelAddin(old));
}

bool PlaceAddin(const std::string& target) {
  ClearLastError();
  return !RecordFailure(sys().files.PlaceCopy(ShippedExcelAddin(), target));
}

// Puts the shipped add-in at the target; false when that failed. An add-in
// already there is replaced at once by one replace, never deleted first, so
// that a run stopped at any point leaves the old add-in or the new one; its
// failure (a read-only add-in, one in use) is told before anything else
// happens, as the delete's was. A folder of its own may be the program's,
// where the add-in lies already: only the copy is left out, and a stale copy
// and other versions still go.
bool PutAddin(const std::string& target) {
  const bool shipped = IsShippedExcelAddin(target);
  const bool replacing = !shipped && FileExists(target);
  if (replacing && !PlaceAddin(target)) return false;
  if (!replacing) static_cast<void>(DeleteOldExcelAddin());  // a stale copy that stays does no harm
  static_cast<void>(DetectOtherExcelVersions());
  return replacing || shipped || PlaceAddin(target);
}

// Unattended: the record, and for a folder of its own Excel's add-in list.
bool RecordInstallation(const std::string& ownFolder, const std::string& target,
                        std::string& message) {
  if (!SetExcelInstallInfo(ownFolder)) {
    message = ExcelRecordFailedMessage();
    return false;
  }
  if (ownFolder.empty()) return true;
  const std::int16_t code = RegisterExcelAddin(target);
  if (code == 0) return true;
  const std::string reason =
      code == -1 ? ExcelDidNotStartMessage() : ExcelAddinNotRegisteredMessage();
  message = reason + "\r\n" + ErrorLine();
  return false;
}

bool OwnFolderGiven() {
  return GlobalSettings.CmdLineMode && !GlobalSettings.ExcelInstallInfo.empty();
}

// The folder named after -E, made full, else the XLStart folder; "" when
// neither names a folder.
std::string TargetFolder() {
  if (!OwnFolderGiven()) return GetExcelStartupPath();
  return FullFolder(GlobalSettings.ExcelInstallInfo).value_or("");
}

}  // namespace

bool InstallExcelAddin(std::string& message) {
  if (ExcelVersionNumber() <= 8) {
    message = ExcelTooOldMessage();
    return false;
  }
  if (GlobalSettings.CmdLineMode) RemoveRecordedInstallation();
  if (!FileExists(ShippedExcelAddin())) {
    message = ExcelFilesMissingMessage();
    return false;
  }
  const std::string configured = TargetFolder();
  if (configured.empty()) {
    // No XLStart folder is known; a copy at the root of a drive would not be loaded.
    message = ExcelInstallationFailedMessage(configured);
    return false;
  }
  const std::string folder = WithoutTrailingSeparator(configured);
  const std::string target = folder + "\\" + kExcelAddin;
  if (!PutAddin(target)) {
    message =
        WriteFailureMessage(folder, ExcelNoWritePermissionMessage, ExcelInstallationFailedMessage);
    return false;
  }
  // The record keeps the folder as typed, for other programs that read it;
  // Excel is given the full path, which it cannot take otherwise.
  return !GlobalSettings.CmdLineMode ||
         RecordInstallation(OwnFolderGiven() ? GlobalSettings.ExcelInstallInfo : "", target,
                            message);
}
