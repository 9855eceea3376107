#include "excel/excel_automation.h"

#include <memory>

#include "core/global_settings.h"
#include "core/last_error.h"
#include "core/registry.h"
#include "excel/excel_folders.h"
#include "office/office_automation.h"
#include "office/office_keys.h"
#include "platform/registry.h"

namespace {

constexpr const char* kProgId = "Excel.Application";

using Excel = std::unique_ptr<platform::OfficeApplication>;

enum class Listed { No, Uninstalled, Stays };

// Uninstalls the first add-in listed under the add-in's name; Stays when
// the list could not be read or the add-in could not be unchecked.
Listed UninstallListedAddin(platform::OfficeApplication& excel) {
  const auto index = FindAddinEntry(excel, kExcelAddin);
  if (!index) return index.failed() ? Listed::Stays : Listed::No;
  return RecordFailure(excel.SetAddInInstalled(*index, false)) ? Listed::Stays
                                                               : Listed::Uninstalled;
}

// Excel remembers an add-in it lists but has not installed in "Add-in
// Manager", written as it quits; without that value it forgets the add-in.
void ForgetUninstalledAddin(const std::string& path) {
  static_cast<void>(RegDeleteValue(
      platform::kHkeyCurrentUser, OfficeKey(GlobalSettings.ExcelVersion, "Excel", "Add-in Manager"),
      path));  // an absent value is forgotten already
}

// A new instance with an empty workbook open, as the add-in list wants it.
Excel StartExcelWithWorkbook() {
  Excel excel = StartOfficeApplication(kProgId);
  if (excel) NoteFailure(excel->AddWorkbook());
  return excel;
}

}  // namespace

std::int16_t RegisterExcelAddin(const std::string& path) {
  Excel excel = StartExcelWithWorkbook();
  if (!excel) return -1;
  if (UninstallListedAddin(*excel) != Listed::No) {
    QuitOfficeApplication(*excel);
    excel.reset();
    ForgetUninstalledAddin(path);
    excel = StartExcelWithWorkbook();
    if (!excel) return -1;
  }
  std::int16_t result = 0;
  platform::SysError error;
  const std::unique_ptr<platform::OfficeAddIn> addIn = excel->AddAddIn(path, true, error);
  // An add-in listed but not installed is not loaded: it is not registered either.
  if (!addIn) {
    RaiseLastError(error);
    result = -2;
  } else if (RecordFailure(addIn->SetInstalled(true))) {
    result = -2;
  }
  QuitOfficeApplication(*excel);
  return result;
}

std::int16_t UnregisterExcelAddin(const std::string& path) {
  Excel excel = StartOfficeApplication(kProgId);
  if (!excel) return -1;
  const Listed listed = UninstallListedAddin(*excel);  // nothing listed: nothing to uninstall
  QuitOfficeApplication(*excel);
  excel.reset();
  if (!path.empty()) ForgetUninstalledAddin(path);
  return listed == Listed::Stays ? -2 : 0;
}
