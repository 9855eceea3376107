#pragma once
#include <string>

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
  // library, loaded by full path from the program's folder or else from
  // productFolder; never from the current directory or the search path.
  [[nodiscard]] virtual ComponentAnswer InstalledApplication(
      long flag, const std::string& product, const std::string& version,
      const std::string& productFolder) noexcept = 0;
};

}  // namespace platform
