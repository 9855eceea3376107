#include "word/word_install.h"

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
#include "word/word_install_messages.h"
#include "word/word_other_versions.h"
#include "word/word_startup.h"

namespace {

void DeleteEarlierTemplate(const std::string& folder) {
  if (folder.empty()) return;  // no Startup folder is known: nothing to take away
  const std::string old = WithoutTrailingSeparator(folder) + "\\" + kWordTemplate;
  if (FileExists(old) && !IsShippedTemplate(old)) NoteFailure(sys().files.DeleteFile(old));
}

// Takes away what the last unattended installation put in place. Each step
// is best effort: the installation that follows puts everything right.
void RemoveRecordedInstallation() {
  std::string recorded;
  if (!GetWordInstallInfo(recorded)) return;
  DeleteEarlierTemplate(recorded.empty() ? GetWordStartupPath()
                                         : FullFolder(recorded).value_or(""));
  static_cast<void>(DeleteWordInstallInfo());
  if (!recorded.empty()) static_cast<void>(UnregisterWordAddin());
}

bool PlaceTemplate(const std::string& target) {
  ClearLastError();
  return !RecordFailure(sys().files.PlaceCopy(ShippedTemplate(), target));
}

// Puts the shipped template at the target; false when that failed. A
// template already there is replaced at once by one replace, never deleted
// first, so that a run stopped at any point leaves the old template or the
// new one; its failure (a read-only template, one in use) is told before
// anything else happens, as the delete's was. A folder of its own may be the
// program's, where the template lies already: only the copy is left out, and
// a stale copy and other versions still go.
bool PutTemplate(const std::string& target) {
  const bool shipped = IsShippedTemplate(target);
  const bool replacing = !shipped && FileExists(target);
  if (replacing && !PlaceTemplate(target)) return false;
  if (!replacing) static_cast<void>(DeleteOldWordAddin());  // a stale copy that stays does no harm
  static_cast<void>(DetectOtherWordVersions());
  return replacing || shipped || PlaceTemplate(target);
}

// Unattended: the record, and for a folder of its own Word's add-in list.
bool RecordInstallation(const std::string& ownFolder, const std::string& target,
                        std::string& message) {
  if (!SetWordInstallInfo(ownFolder)) {
    message = RecordFailedMessage();
    return false;
  }
  if (ownFolder.empty()) return true;
  const std::int16_t code = RegisterWordAddin(target);
  if (code == 0) return true;
  const std::string reason = code == -1 ? WordDidNotStartMessage() : AddinNotRegisteredMessage();
  message = reason + "\r\n" + ErrorLine();
  return false;
}

bool OwnFolderGiven() {
  return GlobalSettings.CmdLineMode && !GlobalSettings.WordInstallInfo.empty();
}

// The folder named after -W, made full, else the Startup folder; "" when
// neither names a folder.
std::string TargetFolder() {
  if (!OwnFolderGiven()) return GetWordStartupPath();
  return FullFolder(GlobalSettings.WordInstallInfo).value_or("");
}

}  // namespace

bool InstallWordAddin(std::string& message) {
  if (WordVersionNumber() <= 8) {
    message = WordTooOldMessage();
    return false;
  }
  if (GlobalSettings.CmdLineMode) RemoveRecordedInstallation();
  if (!FileExists(ShippedTemplate())) {
    message = FilesMissingMessage();
    return false;
  }
  const std::string configured = TargetFolder();
  if (configured.empty()) {
    message = OwnFolderGiven() ? NotAFolderMessage(GlobalSettings.WordInstallInfo)
                               : NoStartupFolderMessage();
    return false;
  }
  const std::string folder = WithoutTrailingSeparator(configured);
  const std::string target = folder + "\\" + kWordTemplate;
  if (!PutTemplate(target)) {
    message = WriteFailureMessage(folder, NoWritePermissionMessage, InstallationFailedMessage);
    return false;
  }
  // The record keeps the folder as typed, for other programs that read it;
  // Word is given the full path, which it cannot take otherwise.
  return !GlobalSettings.CmdLineMode ||
         RecordInstallation(OwnFolderGiven() ? GlobalSettings.WordInstallInfo : "", target,
                            message);
}
