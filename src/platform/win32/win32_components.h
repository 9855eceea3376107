#pragma once
#include "platform/components.h"

namespace win32 {

class Win32ComponentQuery final : public platform::ComponentQuery {
 public:
  platform::ComponentAnswer InstalledApplication(
      long flag, const std::string& product, const std::string& version,
      const std::string& productFolder) noexcept override;
};

}  // namespace win32
