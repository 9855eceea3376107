#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "excel/excel_setup.h"
#include "machine_test.h"
#include "powerpoint/powerpoint_setup.h"
#include "word/word_setup.h"

// Word, Excel or PowerPoint, as the tests of what the three do alike reach it.
struct OfficeApp {
  const char* name;
  const char* file;    // its add-in, shipped beside the program
  const char* record;  // the value of its install record
  std::string GlobalSettingsRecord::*version;
  std::string GlobalSettingsRecord::*installInfo;
  std::int16_t (*setup)(bool& install, std::string& message);
};

inline const OfficeApp kWordApp{"Word",
                                "VELTA130.dot",
                                "MS-Word",
                                &GlobalSettingsRecord::WordVersion,
                                &GlobalSettingsRecord::WordInstallInfo,
                                WordSetup};
inline const OfficeApp kExcelApp{"Excel",
                                 "VELTA130.xla",
                                 "MS-Excel",
                                 &GlobalSettingsRecord::ExcelVersion,
                                 &GlobalSettingsRecord::ExcelInstallInfo,
                                 ExcelSetup};
inline const OfficeApp kPowerPointApp{"PowerPoint",
                                      "VELTA130.ppa",
                                      "MS-PowerPoint",
                                      &GlobalSettingsRecord::PowerPointVersion,
                                      &GlobalSettingsRecord::PowerPointInstallInfo,
                                      PowerPointSetup};

// A machine with Office 2003 on it, Word, Excel and PowerPoint each run
// once by the user (their Startup and XLStart folders made, PowerPoint's
// key in the user's hive), and the three add-ins beside the program.
class OfficeTest : public MachineTest {
 public:
  static constexpr const char* kOfficeFolder = "C:\\Program Files\\Microsoft Office\\OFFICE11\\";
  static constexpr const char* kUserStartup =
      "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Word\\Startup";
  static constexpr const char* kUserXlStart =
      "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Excel\\XLStart";
  static constexpr const char* kProductKey = "HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0";
  static constexpr const char* kRecordKey =
      "HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0\\CLIENT\\INSTALLINFO";
  static constexpr const char* kPowerPointRegistration =
      "HKCU\\Software\\Microsoft\\Office\\11.0\\PowerPoint\\AddIns\\VELTA130";

 protected:
  OfficeTest() {
    for (const OfficeApp* app : {&kWordApp, &kExcelApp, &kPowerPointApp}) {
      GlobalSettings.*app->version = "11.0";
      machine.registry.SetString(
          std::string("HKLM\\Software\\Microsoft\\Office\\11.0\\") + app->name + "\\InstallRoot",
          "Path", kOfficeFolder);
      machine.files.AddFile(Shipped(*app), ShippedText(*app));
    }
    machine.files.AddFolder(std::string(kOfficeFolder) + "Startup");
    machine.files.AddFolder(std::string(kOfficeFolder) + "XLStart");
    machine.files.AddFolder(kUserStartup);
    machine.files.AddFolder(kUserXlStart);
    machine.registry.AddKey("HKCU\\Software\\Microsoft\\Office\\11.0\\PowerPoint");
    machine.automation.apps["Word.Application"];
    machine.automation.apps["Excel.Application"].addInManager =
        "HKCU\\Software\\Microsoft\\Office\\11.0\\Excel\\Add-in Manager";
  }

  static std::string Shipped(const OfficeApp& app) {
    return std::string(kProgramFolder) + "\\" + app.file;
  }
  static std::string ShippedText(const OfficeApp& app) { return std::string(app.file) + " 13"; }
  bool IsShippedIntact(const OfficeApp& app) const {
    return machine.files.Read(Shipped(app)) == ShippedText(app) &&
           machine.files.Attributes(Shipped(app)) == platform::kAttrArchive;
  }

  // An unattended run, with the product's key in place for the record.
  void Unattended(const OfficeApp& app, const std::string& folderAfterOption = "") {
    GlobalSettings.CmdLineMode = true;
    GlobalSettings.*app.installInfo = folderAfterOption;
    machine.registry.AddKey(kProductKey);
  }
  void SetRecord(const OfficeApp& app, const std::string& folder) {
    machine.registry.SetString(kRecordKey, app.record, folder);
  }
  // The recorded folder; nullopt when there is no record.
  std::optional<std::string> Record(const OfficeApp& app) const {
    const auto* value = machine.registry.Find(kRecordKey, app.record);
    if (!value) return std::nullopt;
    return value->data.substr(0, value->data.find('\0'));
  }
  std::int16_t Setup(const OfficeApp& app, bool install, std::string& message) {
    message = "";
    return app.setup(install, message);
  }

  // Where each application was told its add-in lies: the add-ins Word and
  // Excel have installed, PowerPoint's registration.
  std::vector<std::string> AddinLists() {
    std::vector<std::string> files;
    for (const char* app : {"Word.Application", "Excel.Application"}) {
      for (const auto& addIn : machine.automation.apps[app].addIns) {
        if (addIn.installed) files.push_back(addIn.file);
      }
    }
    const auto* registered = machine.registry.Find(kPowerPointRegistration, "Path");
    if (registered) files.push_back(registered->data.substr(0, registered->data.find('\0')));
    return files;
  }

  // Every way a user may write the program's folder: the plain path, a
  // "." step, a ".." step back into it with a trailing separator, forward
  // slashes, the short name, and a trailing dot, which Windows drops.
  std::vector<std::string> ProgramFolderSpellings() const {
    const std::string folder = kProgramFolder;
    return {folder,
            folder + "\\.",
            folder + "\\..\\LinkPrep\\",
            "C:/Program Files/Meridon/LinkPrep",
            machine.files.ShortPath(folder),
            folder + "."};
  }
};
