#include "wordproc/pelix_discovery.h"

#include "core/registry.h"
#include "core/versions.h"
#include "platform/registry.h"

// Tries versions 9, 8 and 7 in that order and returns the first whose APPPATH key below
// HKEY_LOCAL_MACHINE can be read, so the newest registered version wins. The path that was read is
// discarded. Returns "" when none of the three is registered.
std::string DiscoverPelix() {
  for (std::int16_t major = 9; major >= 7; --major) {
    std::string version = MakeVersionString(major);
    std::string path;
    if (RegReadString(platform::kHkeyLocalMachine,
                      "Software\\Meridon\\PELIX\\" + version + "\\APPPATH", "", path)) {
      return version;
    }
  }
  return "";
}
