#include "coordination/components.h"

#include <string>
#include <vector>

#include "coordination/app_rows.h"
#include "core/global_settings.h"
#include "core/product.h"
#include "core/runtime_failure.h"
#include "platform/platform.h"

namespace {

// A library that cannot be used is a failure of the whole start, reported
// with the classic numbers for a missing library or entry point.
RuntimeFailure LibraryFailure(platform::ComponentAnswer::Status status) {
  using Status = platform::ComponentAnswer::Status;
  const std::string library = platform::kComponentLibrary;
  switch (status) {
    case Status::LibraryNotFound:
      return {53, "File not found: " + library};
    case Status::FunctionMissing:
      return {453, std::string("Can't find DLL entry point ") + platform::kComponentFunction +
                       " in " + library};
    default:
      return {48, "Error in loading DLL: " + library};
  }
}

// Where the library is looked for, each by its full path: beside the
// program, in the product's system folder, then in the system folder, where
// the system's own search found it too. Never the current directory or the
// search path, where anybody may put a library of that name.
std::vector<std::string> LibraryFolders() {
  auto& services = sys();
  return {services.files.ProgramFolder(), App.ProductFolder,
          services.processes.SystemFolders().system};
}

}  // namespace

void QueryComponents() {
  const std::vector<std::string> folders = LibraryFolders();
  for (const AppRow& row : AppRows()) {
    const auto answer = sys().components.InstalledApplication(row.componentFlag, kProductName,
                                                              kProductVersion, folders);
    if (answer.status != platform::ComponentAnswer::Status::Answered) {
      throw LibraryFailure(answer.status);
    }
    GlobalSettings.*row.component = answer.value == row.componentFlag;
  }
}
