#include "coordination/components.h"

#include <string>

#include "core/registry.h"
#include "platform/platform.h"
#include "core/global_settings.h"
#include "core/product.h"
#include "core/runtime_failure.h"

namespace {

struct ComponentRow {
  long flag;
  bool GlobalSettingsRecord::*field;
};

constexpr ComponentRow kComponents[] = {
    {0x800000, &GlobalSettingsRecord::WordComponent},
    {0x1000000, &GlobalSettingsRecord::ExcelComponent},
    {0x2000000, &GlobalSettingsRecord::PowerPointComponent},
    {0x4000000, &GlobalSettingsRecord::AcrobatComponent},
    {0x8000000, &GlobalSettingsRecord::ReaderComponent},
    {0x10000000, &GlobalSettingsRecord::PelixComponent},
};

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

}  // namespace

void QueryComponents() {
  for (const ComponentRow& row : kComponents) {
    const auto answer = sys().components.InstalledApplication(row.flag, kProductName,
                                                              kProductVersion, App.ProductFolder);
    if (answer.status != platform::ComponentAnswer::Status::Answered) {
      throw LibraryFailure(answer.status);
    }
    GlobalSettings.*row.field = answer.value == row.flag;
  }
}

bool IsAcrobatProductType() {
  std::uint32_t productType = 0;
  if (!RegReadDword(platform::kHkeyLocalMachine, kSystemInfoKey, "PRODUCT TYPE", productType)) {
    return false;
  }
  return (productType & kAcrobatProductBit) != 0;
}
