#include "word/word_startup.h"

#include <optional>
#include <vector>

#include "core/file_exists.h"
#include "core/last_error.h"
#include "core/path_text.h"
#include "platform/platform.h"
#include "core/global_settings.h"
#include "word/word_folders.h"

namespace {

bool PerUserLayout() { return GlobalSettings.InstType != 1 && WordVersionNumber() > 8; }

// A name from the settings file must stay inside the folder it is looked for in.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name.find_first_of("\\/:*?\"<>|") == std::string::npos;
}

std::vector<std::string> OtherAddinCandidates(const std::string& fileName) {
  std::vector<std::string> candidates;
  if (const auto option = OptionStartupFolder()) {
    const std::string folder = StripQuotes(*option);
    if (!folder.empty()) candidates.push_back(WithSeparator(folder) + fileName);
  }
  if (const auto user = UserStartupFolder()) candidates.push_back(*user + "\\" + fileName);
  if (const auto install = InstallStartupFolder()) {
    candidates.push_back(*install + "\\" + fileName);
  }
  return candidates;
}

}  // namespace

std::string GetWordStartupPath() {
  if (auto option = OptionStartupFolder()) return *option;
  const auto folder = PerUserLayout() ? UserStartupFolder() : InstallStartupFolder();
  return folder.value_or("");
}

bool IsWordAddinInMachineStartup() {
  const auto folder = MachineStartupFolder();
  return folder && FileExists(WithSeparator(*folder) + kWordTemplate);
}

bool DeleteOldWordAddin() {
  if (!PerUserLayout()) return true;
  const auto folder = MachineStartupFolder();
  if (!folder) return false;
  const std::string path = WithSeparator(*folder) + kWordTemplate;
  if (FileExists(path) && !IsShippedTemplate(path)) {
    ClearLastError();
    if (RecordFailure(sys().files.DeleteFile(path))) return false;
  }
  return true;
}

std::int16_t FindOtherWordAddin(const std::string& fileName, bool checkOnly) {
  if (!IsPlainFileName(fileName)) return 0;
  for (const std::string& candidate : OtherAddinCandidates(fileName)) {
    if (!FileExists(candidate)) continue;
    if (checkOnly) return 1;
    return RecordFailure(sys().files.DeleteFile(candidate)) ? -1 : 0;
  }
  return 0;
}
