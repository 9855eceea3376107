/*
 * Binds the generic install record to this add-in's value name. Each of the four calls reads,
 * writes, probes or deletes only that one entry.
 */
#include "powerpoint/powerpoint_install_info.h"

#include "office/install_record.h"

namespace {
constexpr const char* kValueName = "MS-PowerPoint";
}

bool SetPowerPointInstallInfo(const std::string& folder) {
  return SetInstallInfo(kValueName, folder);
}

bool GetPowerPointInstallInfo(std::string& folder) { return GetInstallInfo(kValueName, folder); }

Presence PowerPointInstallInfoPresence(std::string& folder) {
  return InstallInfoPresence(kValueName, folder);
}

bool DeletePowerPointInstallInfo() { return DeleteInstallInfo(kValueName); }
