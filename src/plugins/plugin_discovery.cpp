#include "plugins/plugin_discovery.h"

#include <optional>

#include "core/file_exists.h"
#include "core/folder_setting.h"
#include "core/global_settings.h"
#include "core/path_text.h"
#include "core/versions.h"
#include "platform/registry.h"

namespace {

// Adobe writes InstallPath in several shapes: quoted, with a ";" and more
// after it. What is left is the bare folder, made full; nullopt when it names
// none (a plug-in folder is never formed at the root of a drive).
std::optional<std::string> InstallFolder(const std::string& path) {
  return FullFolder(StripQuotes(path.substr(0, path.find(';'))));
}

std::string FindAdobeVersion(const std::string& product, const std::string& programFile,
                             std::string& pluginDir) {
  for (std::int16_t major = 7; major >= 5; --major) {
    std::string version = MakeVersionString(major);
    const std::string key = "Software\\Adobe\\" + product + "\\" + version + "\\InstallPath";
    const auto stored = RegReadFolder(platform::kHkeyLocalMachine, key, "");
    const auto folder = stored ? InstallFolder(*stored) : std::nullopt;
    if (!folder || !FileExists(*folder + "\\" + programFile)) continue;
    pluginDir = *folder + "\\plug_ins\\VELTA";
    return version;
  }
  // No reader found: no folder may pass for its plug-in folder.
  pluginDir = "";
  return "";
}

}  // namespace

std::string DiscoverAcrobat() {
  return FindAdobeVersion("Adobe Acrobat", "Acrobat.exe", GlobalSettings.AcrobatPluginDir);
}

std::string DiscoverReader() {
  return FindAdobeVersion("Acrobat Reader", "AcroRd32.exe", GlobalSettings.ReaderPluginDir);
}
