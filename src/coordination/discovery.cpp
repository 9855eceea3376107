#include "coordination/discovery.h"

#include "core/file_exists.h"
#include "core/path_text.h"
#include "core/registry.h"
#include "platform/registry.h"
#include "core/global_settings.h"

namespace {

// The newest of the Office versions 12 to 9 whose InstallRoot names a path.
std::string FindOfficeVersion(const std::string& application) {
  for (std::int16_t major = 12; major >= 9; --major) {
    const std::string version = MakeVersionString(major);
    const std::string key = "Software\\Microsoft\\Office\\" + version + "\\" + application +
                            "\\InstallRoot";
    std::string path;
    if (RegReadString(platform::kHkeyLocalMachine, key, "Path", path)) return version;
  }
  return "";
}

// Adobe writes InstallPath in several shapes: quoted, with a ";" and more
// after it. What is left is the bare folder with one trailing backslash.
std::string CleanInstallPath(const std::string& path) {
  return WithSeparator(StripQuotes(path.substr(0, path.find(';'))));
}

// The newest Adobe version 7 to 5 of the product whose program file is
// there; its plug-in folder goes to pluginDir.
std::string FindAdobeVersion(const std::string& product, const std::string& programFile,
                             std::string& pluginDir) {
  for (std::int16_t major = 7; major >= 5; --major) {
    pluginDir = "";
    const std::string version = MakeVersionString(major);
    const std::string key = "Software\\Adobe\\" + product + "\\" + version + "\\InstallPath";
    if (!RegReadString(platform::kHkeyLocalMachine, key, "", pluginDir)) continue;
    const std::string folder = CleanInstallPath(pluginDir);
    // An empty path would name the root of whatever drive is current.
    if (folder == "\\" || !FileExists(folder + programFile)) continue;
    pluginDir = folder + "plug_ins\\VELTA";
    return version;
  }
  return "";
}

std::string FindPelixVersion() {
  for (std::int16_t major = 9; major >= 7; --major) {
    const std::string version = MakeVersionString(major);
    std::string path;
    if (RegReadString(platform::kHkeyLocalMachine,
                      "Software\\Meridon\\PELIX\\" + version + "\\APPPATH", "", path)) {
      return version;
    }
  }
  return "";
}

}  // namespace

void DiscoverApplications() {
  auto& s = GlobalSettings;
  s.WordVersion = FindOfficeVersion("Word");
  s.ExcelVersion = FindOfficeVersion("Excel");
  s.PowerPointVersion = FindOfficeVersion("PowerPoint");
  s.AcrobatVersion = FindAdobeVersion("Adobe Acrobat", "Acrobat.exe", s.AcrobatPluginDir);
  s.ReaderVersion = FindAdobeVersion("Acrobat Reader", "AcroRd32.exe", s.ReaderPluginDir);
  s.PelixVersion = FindPelixVersion();
}

std::string MakeVersionString(const std::int16_t& major) { return std::to_string(major) + ".0"; }

std::string GetVersionName(const std::int16_t& kind, const std::string& version) {
  if (kind < 1 || kind > 6) return "";
  const std::string cut = version.size() >= 2 ? version.substr(0, version.size() - 2) : "";
  if (kind == 4 || kind == 5) return cut;
  if (kind == 6) return version == "9.0" ? "2002" : cut;
  if (version == "8.0") return kind == 1 ? "97/98" : "97";
  if (version == "9.0") return "2000";
  if (version == "10.0") return "XP";
  if (version == "11.0") return "2003";
  if (version == "12.0") return "2007";
  return cut;
}
