#include "core/settings_file.h"

#include "platform/platform.h"
#include "core/global_settings.h"
#include "core/product.h"

namespace {
constexpr long kProfileBuffer = 260;
}

platform::ProfileRead ReadVidaString(const std::string& section,
                                     const std::optional<std::string>& key,
                                     const std::string& defaultText) {
  const std::string path = sys().files.ProgramFolder() + "\\" + kSettingsFile;
  return sys().profile.ReadString(section, key, defaultText, kProfileBuffer, path);
}

std::string UpToNul(const std::string& text) { return text.substr(0, text.find('\0')); }

void ReadLanguage() {
  const auto lang = ReadVidaString("Vida", "Lang", "");
  if (lang.count > 0) GlobalSettings.Lang = lang.text;
}
