#include "plugins/plugin_discovery.h"

#include "core/file_exists.h"
#include "core/global_settings.h"
#include "core/path_text.h"
#include "core/registry.h"
#include "core/versions.h"
#include "platform/registry.h"

namespace {

// Adobe writes InstallPath in several shapes: quoted, with a ";" and more
// after it. What is left is the bare folder with one trailing backslash.
std::string CleanInstallPath(const std::string& path) {
  return WithSeparator(StripQuotes(path.substr(0, path.find(';'))));
}

std::string FindAdobeVersion(const std::string& product, const std::string& programFile,
                             std::string& pluginDir) {
  for (std::int16_t major = 7; major >= 5; --major) {
    pluginDir = "";
    std::string version = MakeVersionString(major);
    const std::string key = "Software\\Adobe\\" + product + "\\" + version + "\\InstallPath";
    if (!RegReadString(platform::kHkeyLocalMachine, key, "", pluginDir)) continue;
    const std::string folder = CleanInstallPath(pluginDir);
    // An empty path would name the root of whatever drive is current.
    if (folder == "\\" || !FileExists(folder + programFile)) continue;
    pluginDir = folder + "plug_ins\\VELTA";
    return version;
  }
  // The last InstallPath read names no reader: it must not pass for a plug-in folder.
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
