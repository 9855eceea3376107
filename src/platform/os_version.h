#pragma once
#include <cstdint>
#include <string>

namespace platform {

inline constexpr std::uint32_t kPlatformWin32Nt = 2;

// The system's version record.
struct OsVersionInfo {
  std::uint32_t majorVersion = 0;
  std::uint32_t minorVersion = 0;
  std::uint32_t buildNumber = 0;
  std::uint32_t platformId = 0;
  std::string servicePack;
};

class OsVersion {
 public:
  virtual ~OsVersion() = default;

  // The version of the running system; a failed query yields a zeroed record.
  virtual OsVersionInfo Get() noexcept = 0;
};

}  // namespace platform
