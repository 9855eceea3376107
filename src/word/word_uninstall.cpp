#include "word/word_uninstall.h"

#include "core/file_exists.h"
#include "core/folder_setting.h"
#include "core/global_settings.h"
#include "core/last_error.h"
#include "core/message_text.h"
#include "core/path_text.h"
#include "office/write_failure.h"
#include "platform/platform.h"
#include "word/word_automation.h"
#include "word/word_folders.h"
#include "word/word_install_info.h"
#include "word/word_startup.h"
#include "word/word_uninstall_messages.h"

namespace {

// Unattended removal works on the recorded folder, which WordInstallInfo then
// holds; "" when the record names no folder, or could not be read and so may
// name one the removal does not know.
std::string RemovalFolder() {
  auto& s = GlobalSettings;
  if (!s.CmdLineMode) return GetWordStartupPath();
  const Presence record = WordInstallInfoPresence(s.WordInstallInfo);
  if (record == Presence::Unknown) return "";
  if (record == Presence::Absent || s.WordInstallInfo.empty()) return GetWordStartupPath();
  return FullFolder(s.WordInstallInfo).value_or("");
}

// False when the template was there and could not be deleted.
bool DeleteTemplate(const std::string& path) {
  if (IsShippedTemplate(path)) return true;
  if (FilePresence(path) == Presence::Absent) {
    // Without a template in the Startup folder, a stale copy in the option or
    // installation Startup folder is what Word would load; its removal is tried.
    static_cast<void>(DeleteOldWordAddin());
    return true;
  }
  ClearLastError();
  return !RecordFailure(sys().files.DeleteFile(path));
}

// The record goes only once Word's list no longer names the template, so
// that a removal which could not start Word, or could not take the entry
// out, can be run again; the error line tells which.
bool ForgetInstallation(std::string& message) {
  if (!GlobalSettings.WordInstallInfo.empty() && UnregisterWordAddin() != 0) {
    message = WordDidNotStartForRemovalMessage() + "\r\n" + ErrorLine();
    return false;
  }
  static_cast<void>(DeleteWordInstallInfo());  // a record of nothing misleads no one
  return true;
}

}  // namespace

bool UninstallWordAddin(std::string& message) {
  if (WordVersionNumber() <= 8) {
    message = WordTooOldForRemovalMessage();
    return false;
  }
  const std::string configured = RemovalFolder();
  if (configured.empty()) {
    message = WordSettingsProblemMessage();
    return false;
  }
  const std::string folder = WithoutTrailingSeparator(configured);
  if (!DeleteTemplate(folder + "\\" + kWordTemplate)) {
    message = WriteFailureMessage(folder, NoWritePermissionForRemovalMessage, RemovalFailedMessage);
    return false;
  }
  return !GlobalSettings.CmdLineMode || ForgetInstallation(message);
}
