#include "core/settings_file.h"

#include "core/global_settings.h"
#include "core/product.h"
#include "platform/platform.h"

namespace {
constexpr long kProfileBuffer = 260;
}

platform::ProfileRead ReadVidaString(const std::string& section,
                                     const std::optional<std::string>& key,
                                     const std::string& defaultText) {
  // Without the program's folder there is no settings file to read: one at
  // the root of the current drive is nobody's.
  const std::string folder = sys().files.ProgramFolder();
  if (folder.empty()) return {static_cast<long>(defaultText.size()), defaultText};
  return sys().profile.ReadString(section, key, defaultText, kProfileBuffer,
                                  folder + "\\" + kSettingsFile);
}

std::string UpToNul(const std::string& text) { return text.substr(0, text.find('\0')); }

void ReadLanguage() {
  const auto lang = ReadVidaString("Vida", "Lang", "");
  if (lang.count > 0) GlobalSettings.Lang = lang.text;
}
