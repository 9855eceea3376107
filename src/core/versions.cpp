/*
 * Forms version strings from a major number and maps an application kind and version to the name
 * it is shown by.
 */
#include "core/versions.h"

std::string MakeVersionString(const std::int16_t& major) { return std::to_string(major) + ".0"; }

std::string GetVersionName(const std::int16_t& kind, const std::string& version) {
  if (kind < 1 || kind > 6) return "";
  // Drops the last two characters, "11.0" giving "11"; a text shorter than two gives "".
  std::string cut = version.size() >= 2 ? version.substr(0, version.size() - 2) : "";
  if (kind == 4 || kind == 5) return cut;
  if (kind == 6) return version == "9.0" ? "2002" : cut;
  if (version == "8.0") return kind == 1 ? "97/98" : "97";
  if (version == "9.0") return "2000";
  if (version == "10.0") return "XP";
  if (version == "11.0") return "2003";
  if (version == "12.0") return "2007";
  return cut;
}
