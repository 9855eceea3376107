/*
 * Keeps one string value per application under the current user's product key, in
 * CLIENT\INSTALLINFO. Writing creates CLIENT and then INSTALLINFO, one level at a time. Reading
 * goes through InstallInfoPresence, which clears folder first.
 */
#include "office/install_record.h"

#include "core/product.h"
#include "core/registry.h"
#include "platform/registry.h"

namespace {

constexpr std::uint32_t kHive = platform::kHkeyCurrentUser;

std::string ClientKey() { return std::string(kProductVersionKey) + "\\CLIENT"; }
std::string InstallInfoKey() { return ClientKey() + "\\INSTALLINFO"; }

}  // namespace

bool SetInstallInfo(const char* valueName, const std::string& folder) {
  // Each level must exist before the next can be created beneath it; any failure stops before the
  // value is written.
  if (!RegCreateSubKey(kHive, kProductVersionKey, "CLIENT")) return false;
  if (!RegCreateSubKey(kHive, ClientKey(), "INSTALLINFO")) return false;
  return RegWriteString(kHive, InstallInfoKey(), valueName, folder);
}

bool GetInstallInfo(const char* valueName, std::string& folder) {
  return InstallInfoPresence(valueName, folder) == Presence::Present;
}

Presence InstallInfoPresence(const char* valueName, std::string& folder) {
  folder = "";
  return RegStringPresence(kHive, InstallInfoKey(), valueName, folder);
}

bool DeleteInstallInfo(const char* valueName) {
  return RegDeleteValue(kHive, InstallInfoKey(), valueName);
}
