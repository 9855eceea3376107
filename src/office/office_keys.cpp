/*
 * Builds Office registry key paths, and reads from them, under the local machine hive, the
 * installed version and installation folder of an application.
 */
#include "office/office_keys.h"

#include <cstdlib>

#include "core/folder_setting.h"
#include "core/path_text.h"
#include "core/registry.h"
#include "core/versions.h"
#include "platform/registry.h"

std::string OfficeKey(const std::string& version, const std::string& application,
                      const std::string& tail) {
  return "Software\\Microsoft\\Office\\" + version + "\\" + application + "\\" + tail;
}

int OfficeVersionNumber(const std::string& version) {
  // strtol stops at the first non-digit, so "11.0" gives 11, and a string with no leading digits
  // gives 0.
  return static_cast<int>(std::strtol(version.c_str(), nullptr, 10));
}

std::optional<std::string> InstallRootFolder(const std::string& version,
                                             const std::string& application) {
  const auto path = RegReadFolder(platform::kHkeyLocalMachine,
                                  OfficeKey(version, application, "InstallRoot"), "Path");
  if (!path) return std::nullopt;
  const auto folder = FullFolder(StripQuotes(*path));
  if (!folder) return std::nullopt;
  return WithSeparator(*folder);
}

std::string FindOfficeVersion(const std::string& application) {
  // Versions are tried from the newest (12) down to 9, so the first InstallRoot Path that reads
  // wins; e.g. with both 11 and 9 installed, 11's version string is returned.
  for (std::int16_t major = 12; major >= 9; --major) {
    std::string version = MakeVersionString(major);
    std::string path;
    if (RegReadString(platform::kHkeyLocalMachine, OfficeKey(version, application, "InstallRoot"),
                      "Path", path)) {
      return version;
    }
  }
  return "";
}
