/*
 * Win32 profile-file reader: ReadString fetches a value, or every key name in the section when no
 * key is given, and ReadSectionNames lists the sections; both fill a caller-sized buffer.
 */
#pragma once
#include "platform/profile.h"

namespace win32 {

class Win32ProfileFiles final : public platform::ProfileFiles {
 public:
  platform::ProfileRead ReadString(const std::string& section,
                                   const std::optional<std::string>& key,
                                   const std::string& defaultText, long bufferSize,
                                   const std::string& path) noexcept override;
  platform::ProfileRead ReadSectionNames(long bufferSize,
                                         const std::string& path) noexcept override;
};

}  // namespace win32
