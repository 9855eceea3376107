#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/last_error.h"
#include "machine_test.h"

// A machine with PowerPoint 2003 on it, run once by the user (its key in
// the user's hive), the add-in beside the program, and Windows' own
// "Software\Microsoft" keys; nothing registered yet.
class PowerPointTest : public MachineTest {
 protected:
  static constexpr const char* kShipped = "C:\\Program Files\\Meridon\\LinkPrep\\VELTA130.ppa";
  static constexpr const char* kOfficeFolder = "C:\\Program Files\\Microsoft Office\\OFFICE11\\";
  static constexpr const char* kInstallRootKey =
      "HKLM\\Software\\Microsoft\\Office\\11.0\\PowerPoint\\InstallRoot";
  static constexpr const char* kProductKey = "HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0";
  static constexpr const char* kRecordKey =
      "HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0\\CLIENT\\INSTALLINFO";
  static constexpr const char* kAppData = "C:\\Documents and Settings\\user\\Application Data";

  PowerPointTest() {
    ClearLastError();
    GlobalSettings.PowerPointVersion = "11.0";
    GlobalSettings.ToolBarName = "VELTA Toolbar";
    machine.registry.AddKey("HKCU\\Software\\Microsoft\\Office\\11.0\\PowerPoint");
    machine.registry.SetString(kInstallRootKey, "Path", kOfficeFolder);
    machine.files.AddFolder(kOfficeFolder);
    machine.files.AddFile(kShipped, "add-in 13");
    machine.faults.FailWhen(fakes::Operation::FilesFindEntry, [this](const std::string& path) {
      lookedUp.push_back(path);
      return false;
    });
  }

  // "HKCU" or "HKLM" + the registration key of a PowerPoint version.
  static std::string Registration(const std::string& hive, const std::string& version,
                                  const std::string& name = "VELTA130") {
    return hive + "\\Software\\Microsoft\\Office\\" + version + "\\PowerPoint\\AddIns\\" + name;
  }
  // A registration as an installation leaves it.
  void Register(const std::string& hive, const std::string& version,
                const std::string& name = "VELTA130", const std::string& path = kShipped) {
    machine.registry.SetString(Registration(hive, version, name), "Path", path);
    machine.registry.SetDword(Registration(hive, version, name), "AutoLoad", 0xFFFFFFFF);
  }
  bool IsRegistered(const std::string& hive, const std::string& version,
                    const std::string& name = "VELTA130") const {
    return machine.registry.HasKey(Registration(hive, version, name));
  }
  // The registered "Path"; nullopt when there is none or it is no string.
  std::optional<std::string> RegisteredPath(const std::string& hive,
                                            const std::string& version) const {
    const auto* value = machine.registry.Find(Registration(hive, version), "Path");
    if (!value || value->type != platform::kRegSz) return std::nullopt;
    return value->data.substr(0, value->data.find('\0'));
  }
  // "AutoLoad" as a 32-bit number; nullopt when there is none or it is no number.
  std::optional<std::uint32_t> AutoLoad(const std::string& hive, const std::string& version) const {
    const auto* value = machine.registry.Find(Registration(hive, version), "AutoLoad");
    if (!value || value->type != platform::kRegDword || value->data.size() != 4)
      return std::nullopt;
    std::uint32_t number = 0;
    for (int i = 3; i >= 0; --i)
      number = (number << 8) | static_cast<unsigned char>(value->data[i]);
    return number;
  }

  // An unattended run, with the product's key in place for the record.
  void Unattended(const std::string& folderAfterP = "") {
    GlobalSettings.CmdLineMode = true;
    GlobalSettings.PowerPointInstallInfo = folderAfterP;
    machine.registry.AddKey(kProductKey);
  }
  void SetRecord(const std::string& folder) {
    machine.registry.SetString(kRecordKey, "MS-PowerPoint", folder);
  }
  // The recorded folder; nullopt when there is no record.
  std::optional<std::string> Record() const {
    const auto* value = machine.registry.Find(kRecordKey, "MS-PowerPoint");
    if (!value) return std::nullopt;
    return value->data.substr(0, value->data.find('\0'));
  }
  bool IsAddin(const std::string& path) const {
    return machine.files.Exists(path) && machine.files.Content(path) == "add-in 13";
  }
  // Whether a lookup was made of a path without a drive, e.g. "\VELTA130.ppa".
  bool LookedUpOffDrive() const {
    for (const std::string& path : lookedUp) {
      if (path.size() < 3 || path[1] != ':' || path[2] != '\\') return true;
    }
    return false;
  }

  std::vector<std::string> lookedUp;
};
