#include "word/word_folders.h"

#include <cstdlib>

#include "core/path_text.h"
#include "core/registry.h"
#include "platform/platform.h"
#include "platform/registry.h"
#include "core/global_settings.h"
#include "core/settings_file.h"

namespace {

std::string OfficeKey(const char* tail) {
  return "Software\\Microsoft\\Office\\" + GlobalSettings.WordVersion + "\\Word\\" + tail;
}

std::optional<std::string> NonEmpty(std::string text) {
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace

int WordVersionNumber() {
  return static_cast<int>(std::strtol(GlobalSettings.WordVersion.c_str(), nullptr, 10));
}

std::optional<std::string> OptionStartupFolder() {
  std::string folder;
  if (!RegReadString(platform::kHkeyCurrentUser, OfficeKey("Options"), "STARTUP-PATH", folder)) {
    return std::nullopt;
  }
  return NonEmpty(folder);
}

std::optional<std::string> UserStartupFolder() {
  const auto appData = sys().shellFolders.AppDataFolder();
  if (!appData) return std::nullopt;
  const auto folder = NonEmpty(UpToNul(*appData));
  if (!folder) return std::nullopt;
  return WithSeparator(*folder) + "Microsoft\\Word\\Startup";
}

std::optional<std::string> InstallStartupFolder() {
  std::string path;
  if (!RegReadString(platform::kHkeyLocalMachine, OfficeKey("InstallRoot"), "Path", path)) {
    return std::nullopt;
  }
  const auto folder = NonEmpty(StripQuotes(path));
  if (!folder) return std::nullopt;
  return WithSeparator(*folder) + "Startup";
}

std::optional<std::string> MachineStartupFolder() {
  if (auto option = OptionStartupFolder()) return option;
  return InstallStartupFolder();
}

std::string ShippedTemplate() { return WithSeparator(sys().files.ProgramFolder()) + kWordTemplate; }

bool IsShippedTemplate(const std::string& path) {
  return sys().files.SameFile(path, ShippedTemplate());
}
