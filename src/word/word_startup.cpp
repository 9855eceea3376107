#include "word/word_startup.h"

#include <optional>
#include <vector>

#include "core/file_exists.h"
#include "core/folder_setting.h"
#include "core/global_settings.h"
#include "core/last_error.h"
#include "core/path_text.h"
#include "platform/platform.h"
#include "word/word_folders.h"

namespace {

bool PerUserLayout() { return GlobalSettings.InstType != 1 && WordVersionNumber() > 8; }

// The Startup folders another version's template may lie in, in the order they are searched.
std::vector<std::string> OtherAddinFolders() {
  std::vector<std::string> folders;
  if (const auto option = OptionStartupSetting()) {
    if (const auto folder = FullFolder(StripQuotes(*option))) folders.push_back(*folder + "\\");
  }
  if (const auto user = UserStartupFolder()) folders.push_back(*user + "\\");
  if (const auto install = InstallStartupFolder()) folders.push_back(*install + "\\");
  return folders;
}

// Another version's name may still lead to this version's template: an 8.3
// name ("VELTA1~1.DOT") is one of its names too. That file is never another's.
bool IsThisVersionsTemplate(const std::string& folder, const std::string& path) {
  return IsShippedTemplate(path) || sys().files.SameFile(path, folder + kWordTemplate);
}

}  // namespace

std::string GetWordStartupPath() {
  if (auto option = OptionStartupFolder()) return *option;
  const auto folder = PerUserLayout() ? UserStartupFolder() : InstallStartupFolder();
  return folder.value_or("");
}

bool IsWordAddinInMachineStartup() {
  const auto folder = MachineStartupFolder();
  return folder && !folder->empty() && FileExists(WithSeparator(*folder) + kWordTemplate);
}

bool DeleteOldWordAddin() {
  if (!PerUserLayout()) return true;
  const auto folder = MachineStartupFolder();
  if (!folder) return false;
  if (folder->empty()) return true;  // an option folder that names none holds no copy
  const std::string path = WithSeparator(*folder) + kWordTemplate;
  if (FileExists(path) && !IsShippedTemplate(path)) {
    ClearLastError();
    if (RecordFailure(sys().files.DeleteFile(path))) return false;
  }
  return true;
}

std::int16_t FindOtherWordAddin(const std::string& fileName, bool checkOnly) {
  if (!IsPlainFileName(fileName)) return 0;
  for (const std::string& folder : OtherAddinFolders()) {
    const std::string candidate = folder + fileName;
    if (!FileExists(candidate) || IsThisVersionsTemplate(folder, candidate)) continue;
    if (checkOnly) return 1;
    return RecordFailure(sys().files.DeleteFile(candidate)) ? -1 : 0;
  }
  return 0;
}

bool IsWordTemplateInPlace() {
  // With no Startup folder known there is no place to look: never the root of a drive.
  const std::string folder = GetWordStartupPath();
  if (!folder.empty() && FileExists(WithSeparator(folder) + kWordTemplate)) return true;
  return IsWordAddinInMachineStartup();
}
