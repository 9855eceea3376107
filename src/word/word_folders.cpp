/*
 * Finds Word's Startup folders for the configured WordVersion and names the shipped template.
 * There are three sources: the STARTUP-PATH option under the current user's registry key, the
 * user's application-data folder, and Word's installation root. MachineStartupFolder prefers the
 * option folder and falls back to the installation folder.
 */
#include "word/word_folders.h"

#include "core/folder_setting.h"
#include "core/global_settings.h"
#include "core/shipped_files.h"
#include "core/user_folders.h"
#include "office/office_keys.h"
#include "platform/registry.h"

int WordVersionNumber() { return OfficeVersionNumber(GlobalSettings.WordVersion); }

std::optional<std::string> OptionStartupSetting() {
  return RegReadFolder(platform::kHkeyCurrentUser,
                       OfficeKey(GlobalSettings.WordVersion, "Word", "Options"), "STARTUP-PATH");
}

std::optional<std::string> OptionStartupFolder() {
  const auto setting = OptionStartupSetting();
  if (!setting) return std::nullopt;
  // A present setting that FullFolder cannot make into a folder becomes "" rather than nullopt, so
  // callers see that a setting exists and do not fall back to another folder.
  return FullFolder(*setting).value_or("");
}

std::optional<std::string> UserStartupFolder() {
  const auto appData = ApplicationDataFolder();
  if (!appData) return std::nullopt;
  return *appData + "\\Microsoft\\Word\\Startup";
}

std::optional<std::string> InstallStartupFolder() {
  const auto folder = InstallRootFolder(GlobalSettings.WordVersion, "Word");
  if (!folder) return std::nullopt;
  return *folder + "Startup";
}

std::optional<std::string> MachineStartupFolder() {
  // The option wins even when it is "", so an unusable setting never falls through to the
  // installation folder.
  if (auto option = OptionStartupFolder()) return option;
  return InstallStartupFolder();
}

std::string ShippedTemplate() { return ShippedFile(kWordTemplate); }

bool IsShippedTemplate(const std::string& path) { return IsShippedFile(path, kWordTemplate); }
