#include "core/os_family.h"

#include "platform/os_version.h"
#include "platform/platform.h"

OsFamily CurrentOsFamily() {
  const platform::OsVersionInfo os = sys().osVersion.Get();
  // Every system has a major version; only a failed query leaves it 0.
  if (os.majorVersion == 0) return OsFamily::Unknown;
  return os.platformId == platform::kPlatformWin32Nt ? OsFamily::Nt : OsFamily::Older;
}
