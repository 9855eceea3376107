#pragma once
#include <string>
#include <vector>

#include "platform/components.h"
#include "platform/win32/win32.h"

namespace win32 {

// The library, once loaded, stays loaded for the questions that follow, and
// goes with this object at the end of the run.
class Win32ComponentQuery final : public platform::ComponentQuery {
 public:
  platform::ComponentAnswer InstalledApplication(
      long flag, const std::string& product, const std::string& version,
      const std::vector<std::string>& folders) noexcept override;

 private:
  // The library at path, loaded now unless it is the one loaded already.
  HMODULE Library(const std::wstring& path);

  std::wstring loadedPath_;
  UniqueModule loaded_;
};

}  // namespace win32
