#pragma once
#include <string>
#include <vector>

namespace platform {

// The product's component library and its one function.
inline constexpr const char* kComponentLibrary = "vozazozi.dll";
inline constexpr const char* kComponentFunction = "InstalledApplicationVB";

struct ComponentAnswer {
  enum class Status { Answered, LibraryNotFound, LibraryNotLoaded, FunctionMissing };
  Status status = Status::Answered;
  long value = 0;
};

class ComponentQuery {
 public:
  virtual ~ComponentQuery() = default;

  // Calls InstalledApplicationVB(flag, product, version) of the component
  // library, loaded by its full path in the first of folders that holds it;
  // a folder that is no full path (empty, relative) is passed over, and the
  // current directory and the search path are never looked in.
  [[nodiscard]] virtual ComponentAnswer InstalledApplication(
      long flag, const std::string& product, const std::string& version,
      const std::vector<std::string>& folders) noexcept = 0;
};

}  // namespace platform
