/*
 * Keeps the Word installation record by passing the value name "MS-Word" to the shared
 * install-record functions, which do the reading, writing and deleting.
 */
#include "word/word_install_info.h"

#include "office/install_record.h"

namespace {
constexpr const char* kValueName = "MS-Word";
}

bool SetWordInstallInfo(const std::string& folder) { return SetInstallInfo(kValueName, folder); }

bool GetWordInstallInfo(std::string& folder) { return GetInstallInfo(kValueName, folder); }

Presence WordInstallInfoPresence(std::string& folder) {
  return InstallInfoPresence(kValueName, folder);
}

bool DeleteWordInstallInfo() { return DeleteInstallInfo(kValueName); }
