#include "word/word_uninstall.h"

#include "core/file_exists.h"
#include "core/last_error.h"
#include "core/path_text.h"
#include "platform/platform.h"
#include "core/global_settings.h"
#include "word/word_automation.h"
#include "word/word_folders.h"
#include "word/word_install_info.h"
#include "core/message_text.h"
#include "word/word_startup.h"
#include "word/word_uninstall_messages.h"

namespace {

// Unattended removal works on the recorded folder, which WordInstallInfo then holds.
std::string RemovalFolder() {
  auto& s = GlobalSettings;
  if (!s.CmdLineMode) return GetWordStartupPath();
  const bool recorded = GetWordInstallInfo(s.WordInstallInfo);
  return recorded && !s.WordInstallInfo.empty() ? s.WordInstallInfo : GetWordStartupPath();
}

// False when the template was there and could not be deleted.
bool DeleteTemplate(const std::string& path) {
  if (IsShippedTemplate(path)) return true;
  if (!FileExists(path)) {
    DeleteOldWordAddin();
    return true;
  }
  ClearLastError();
  return !RecordFailure(sys().files.DeleteFile(path));
}

std::string DeleteFailureMessage(const std::string& folder) {
  if (LastError().number != kErrPathFileAccess) return RemovalFailedMessage(folder);
  const bool ntFamily = sys().osVersion.Get().platformId == platform::kPlatformWin32Nt;
  return NoWritePermissionForRemovalMessage(ntFamily, folder);
}

// The record goes only once Word's list no longer names the template, so
// that a removal which could not start Word can be run again.
bool ForgetInstallation(std::string& message) {
  if (!GlobalSettings.WordInstallInfo.empty() && UnregisterWordAddin() == -1) {
    message = WordDidNotStartForRemovalMessage() + "\r\n" + ErrorLine();
    return false;
  }
  DeleteWordInstallInfo();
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
    message = DeleteFailureMessage(folder);
    return false;
  }
  return !GlobalSettings.CmdLineMode || ForgetInstallation(message);
}
