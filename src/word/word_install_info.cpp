#include "word/word_install_info.h"

#include "core/registry.h"
#include "platform/registry.h"
#include "core/product.h"

namespace {

constexpr std::uint32_t kHive = platform::kHkeyCurrentUser;
constexpr const char* kValueName = "MS-Word";

std::string ClientKey() { return std::string(kProductVersionKey) + "\\CLIENT"; }
std::string InstallInfoKey() { return ClientKey() + "\\INSTALLINFO"; }

}  // namespace

bool SetWordInstallInfo(const std::string& folder) {
  if (!RegCreateSubKey(kHive, kProductVersionKey, "CLIENT")) return false;
  if (!RegCreateSubKey(kHive, ClientKey(), "INSTALLINFO")) return false;
  return RegWriteString(kHive, InstallInfoKey(), kValueName, folder);
}

bool GetWordInstallInfo(std::string& folder) {
  folder = "";
  return RegReadString(kHive, InstallInfoKey(), kValueName, folder);
}

bool DeleteWordInstallInfo() { return RegDeleteValue(kHive, InstallInfoKey(), kValueName); }
