/*
 * Tests the Excel startup lookups and the add-in's install record on the ExcelTest fake machine,
 * which has Excel 2003, both XLStart folders and the shipped add-in. The table test reuses one
 * fixture, so Configure rebuilds the registry and settings and each row removes the copy it
 * placed. GetExcelStartupPath, IsExcelAddinInMachineStartup and DeleteOldExcelAddin are called in
 * that order for each row. The fixture's file-lookup hook collects every searched path so
 * LookedUpOffDrive can show that no driveless path was tried. SetExcelInstallInfo writes only once
 * the product key already exists.
 */
#include "excel/excel_startup.h"

#include <optional>
#include <string>

#include "excel/excel_install_info.h"
#include "excel_test.h"

namespace {

class ExcelStartupTest : public ExcelTest {
 protected:
  // Excel of the given version with the given settings, nothing else.
  void Configure(const std::string& version, std::int16_t instType,
                 const std::optional<std::string>& installPath,
                 const std::optional<std::string>& appData) {
    // Clearing drops the InstallRoot the fixture constructor wrote, so a nullopt installPath
    // really leaves Excel without one.
    machine.registry.Clear();
    GlobalSettings.ExcelVersion = version;
    GlobalSettings.InstType = instType;
    if (installPath) {
      // The key is built from the version, so an "8.0" row writes under Office\8.0 and not under
      // the fixture's 11.0 key.
      machine.registry.SetString(
          "HKLM\\Software\\Microsoft\\Office\\" + version + "\\Excel\\InstallRoot", "Path",
          *installPath);
    }
    // nullopt leaves no application data folder; the table expects an empty startup path then.
    machine.shellFolders.appData = appData;
  }
};

TEST_F(ExcelStartupTest, FoldersByLayoutVersionAndSettings) {
  const std::string appData = kAppData;
  const std::string user = kUserXlStart;
  const std::string office = kOfficeFolder;
  const std::string machineCopy = kMachineAddin;
  struct Case {
    const char* name;
    const char* version;
    std::int16_t instType;
    std::optional<std::string> installPath, appData;
    std::string startupPath;  // GetExcelStartupPath
    // Placed before the calls; the per-user rows use it to check the machine-wide copy is found
    // and removed.
    std::string copy;         // a copy placed where the machine-wide folder is; "" none
    bool inMachine;           // IsExcelAddinInMachineStartup
    bool deleteResult;        // DeleteOldExcelAddin
    // Whether DeleteOldExcelAddin should have removed the copy; only read when copy is non-empty.
    bool copyDeleted;
  };
  // Rows show a separator is added ("C:\Office97" gives "C:\Office97\XLStart"), quotes are
  // stripped, and InstType 1 or version 8.0 makes the machine-wide folder the startup path, whose
  // copy is reported but kept. Without a usable InstallRoot, deletion fails per user but succeeds
  // machine-wide.
  const Case cases[] = {
      {"per user", "11.0", 0, office, appData, user, machineCopy, true, true, true},
      {"per user, one separator after application data", "11.0", 0, office, appData + "\\", user,
       "", false, true, false},
      {"per user, Excel 2007", "12.0", 2, "C:\\Office12\\", appData, user,
       "C:\\Office12\\XLStart\\VELTA130.xla", true, true, true},
      {"InstType 1 is machine-wide", "11.0", 1, office, appData, kMachineXlStart, machineCopy, true,
       true, false},
      {"Excel 97 is machine-wide", "8.0", 0, "C:\\Office97", appData, "C:\\Office97\\XLStart",
       "C:\\Office97\\XLStart\\VELTA130.xla", true, true, false},
      {"quoted installation path", "9.0", 1, "\"C:\\Program Files\\Microsoft Office\\Office\\\"",
       appData, "C:\\Program Files\\Microsoft Office\\Office\\XLStart",
       "C:\\Program Files\\Microsoft Office\\Office\\XLStart\\VELTA130.xla", true, true, false},
      {"no InstallRoot, per user", "11.0", 0, std::nullopt, appData, user, "", false, false, false},
      {"no InstallRoot, machine-wide", "11.0", 1, std::nullopt, appData, "", "", false, true,
       false},
      {"empty InstallRoot path, per user", "11.0", 0, "", appData, user, "", false, false, false},
      {"empty InstallRoot path, machine-wide", "11.0", 1, "\"\"", appData, "", "", false, true,
       false},
      {"no application data", "11.0", 0, office, std::nullopt, "", machineCopy, true, true, true},
      {"empty application data", "11.0", 0, office, "", "", machineCopy, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Configure(c.version, c.instType, c.installPath, c.appData);
    if (!c.copy.empty()) machine.files.AddFile(c.copy);
    // Cleared per row so LookedUpOffDrive judges only this row's lookups.
    lookedUp.clear();
    EXPECT_EQ(GetExcelStartupPath(), c.startupPath);
    EXPECT_EQ(IsExcelAddinInMachineStartup(), c.inMachine);
    EXPECT_EQ(DeleteOldExcelAddin(), c.deleteResult);
    EXPECT_FALSE(LookedUpOffDrive());
    if (!c.copy.empty()) {
      // The copy exists exactly when it was not to be deleted.
      EXPECT_NE(machine.files.Exists(c.copy), c.copyDeleted);
      // Configure leaves files alone, so the copy is removed here before the next row.
      machine.files.DeleteFile(c.copy);
    }
  }
}

TEST_F(ExcelStartupTest, TheUsersFolderNeedsNoRegistry) {
  // Opened keys from the fixture constructor are dropped, so only those opened by the lookup
  // count.
  machine.registry.openings.clear();
  EXPECT_EQ(GetExcelStartupPath(), kUserXlStart);
  EXPECT_TRUE(machine.registry.openings.empty());
}

TEST_F(ExcelStartupTest, AMachineWideCopyThatStaysIsReported) {
  // A read-only copy cannot be deleted: the call fails and sets error 75.
  machine.files.AddFile(kMachineAddin, "", platform::kAttrReadOnly);
  EXPECT_FALSE(DeleteOldExcelAddin());
  EXPECT_EQ(LastError().number, 75);
  EXPECT_TRUE(machine.files.Exists(kMachineAddin));
  // Re-adding with the hidden attribute replaces the read-only file; a hidden copy is neither
  // counted nor deleted, and deletion reports success.
  machine.files.AddFile(kMachineAddin, "", platform::kAttrHidden);
  EXPECT_FALSE(IsExcelAddinInMachineStartup()) << "a hidden file does not count";
  EXPECT_TRUE(DeleteOldExcelAddin());
  EXPECT_TRUE(machine.files.Exists(kMachineAddin));
}

TEST_F(ExcelStartupTest, TheShippedAddinIsNoStaleCopy) {
  // The program folder is the machine-wide XLStart itself, so the copy found there is the shipped
  // add-in and must survive.
  machine.files.SetProgramFolder("C:\\Office\\XLStart");
  machine.files.AddFile("C:\\Office\\XLStart\\VELTA130.xla", kShippedText);
  machine.registry.SetString(kInstallRootKey, "Path", "C:\\Office");
  EXPECT_TRUE(IsExcelAddinInMachineStartup());
  EXPECT_TRUE(DeleteOldExcelAddin());
  EXPECT_TRUE(IsAddin("C:\\Office\\XLStart\\VELTA130.xla"));
}

TEST_F(ExcelStartupTest, TheRecordLivesBelowTheProductKeyOnly) {
  std::string folder = "stale";
  // Without a record the call fails and clears the stale out value.
  EXPECT_FALSE(GetExcelInstallInfo(folder));
  EXPECT_EQ(folder, "");
  EXPECT_FALSE(SetExcelInstallInfo("D:\\X")) << "the product's own key is never made here";
  EXPECT_FALSE(machine.registry.HasKey(kProductKey));

  machine.registry.AddKey(kProductKey);
  // An empty folder is stored as an empty value, which Record tells apart from no record
  // (nullopt).
  ASSERT_TRUE(SetExcelInstallInfo(""));
  EXPECT_EQ(Record(), "");
  ASSERT_TRUE(SetExcelInstallInfo("D:\\Add ins\\"));
  folder = "";
  EXPECT_TRUE(GetExcelInstallInfo(folder));
  EXPECT_EQ(folder, "D:\\Add ins\\");
  EXPECT_TRUE(DeleteExcelInstallInfo());
  EXPECT_EQ(Record(), std::nullopt);
  // Deleting twice: the second finds nothing and fails.
  EXPECT_FALSE(DeleteExcelInstallInfo());
}

}  // namespace
