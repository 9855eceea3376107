#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/last_error.h"
#include "machine_test.h"

// A machine with Excel 2003 on it, as Office leaves it, and the add-in
// beside the program; the user's XLStart folder is there, the machine-wide
// one below Office's folder too.
class ExcelTest : public MachineTest {
 protected:
  static constexpr const char* kAppData = "C:\\Documents and Settings\\user\\Application Data";
  static constexpr const char* kUserXlStart =
      "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Excel\\XLStart";
  static constexpr const char* kUserAddin =
      "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Excel\\XLStart\\"
      "VELTA130.xla";
  static constexpr const char* kOfficeFolder = "C:\\Program Files\\Microsoft Office\\OFFICE11\\";
  static constexpr const char* kMachineXlStart =
      "C:\\Program Files\\Microsoft Office\\OFFICE11\\XLStart";
  static constexpr const char* kMachineAddin =
      "C:\\Program Files\\Microsoft Office\\OFFICE11\\XLStart\\VELTA130.xla";
  static constexpr const char* kInstallRootKey =
      "HKLM\\Software\\Microsoft\\Office\\11.0\\Excel\\InstallRoot";
  static constexpr const char* kAddinManagerKey =
      "HKCU\\Software\\Microsoft\\Office\\11.0\\Excel\\Add-in Manager";
  static constexpr const char* kProductKey = "HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0";
  static constexpr const char* kRecordKey =
      "HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0\\CLIENT\\INSTALLINFO";
  static constexpr const char* kShipped = "C:\\Program Files\\Meridon\\LinkPrep\\VELTA130.xla";
  static constexpr const char* kShippedText = "add-in 13";

  ExcelTest() {
    ClearLastError();
    GlobalSettings.ExcelVersion = "11.0";
    machine.registry.SetString(kInstallRootKey, "Path", kOfficeFolder);
    machine.files.AddFolder(kUserXlStart);
    machine.files.AddFolder(kMachineXlStart);
    machine.files.AddFile(kShipped, kShippedText);
    Excel().addInManager = kAddinManagerKey;
    // Every path the program looks up, in order.
    machine.faults.FailWhen(fakes::Operation::FilesFindEntry, [this](const std::string& path) {
      lookedUp.push_back(path);
      return false;
    });
  }

  // An unattended run, with the product's key in place for the record.
  void Unattended(const std::string& folderAfterE = "") {
    GlobalSettings.CmdLineMode = true;
    GlobalSettings.ExcelInstallInfo = folderAfterE;
    machine.registry.AddKey(kProductKey);
  }
  void SetRecord(const std::string& folder) {
    machine.registry.SetString(kRecordKey, "MS-Excel", folder);
  }
  // The recorded folder; nullopt when there is no record.
  std::optional<std::string> Record() const {
    const auto* value = machine.registry.Find(kRecordKey, "MS-Excel");
    if (!value) return std::nullopt;
    return value->data.substr(0, value->data.find('\0'));
  }
  fakes::FakeOfficeAutomation::App& Excel() { return machine.automation.apps["Excel.Application"]; }
  bool Remembered(const std::string& path) const {
    return machine.registry.Find(kAddinManagerKey, path) != nullptr;
  }
  bool IsAddin(const std::string& path) const {
    return machine.files.Exists(path) && machine.files.Content(path) == kShippedText;
  }
  // Whether a lookup was made of a path without a drive, e.g. "\VELTA130.xla".
  bool LookedUpOffDrive() const {
    for (const std::string& path : lookedUp) {
      if (path.size() < 3 || path[1] != ':' || path[2] != '\\') return true;
    }
    return false;
  }

  std::vector<std::string> lookedUp;
};
