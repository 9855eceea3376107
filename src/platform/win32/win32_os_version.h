/*
 * Win32 source of the running system's version numbers and service-pack text.
 */
#pragma once
#include "platform/os_version.h"

namespace win32 {

class Win32OsVersion final : public platform::OsVersion {
 public:
  platform::OsVersionInfo Get() noexcept override;
};

}  // namespace win32
