#include "coordination/remove_all.h"

#include <string>
#include <vector>

#include "machine_test.h"
#include "office/profile_sweep.h"
#include "platform/message_box.h"

namespace {

// A machine where every application is coordinated for the current user and
// Word's and Excel's add-ins lie in another user's profile too: what the
// product's uninstaller finds.
class RemoveAllTest : public MachineTest {
 protected:
  static constexpr const char* kProfiles = "C:\\Documents and Settings";
  static constexpr const char* kOffice = "C:\\Program Files\\Microsoft Office\\OFFICE11\\";
  static constexpr const char* kPlacedText = "placed earlier";

  static std::string Startup(const std::string& user) {
    return std::string(kProfiles) + "\\" + user + "\\Application Data\\Microsoft\\Word\\Startup";
  }
  static std::string XlStart(const std::string& user) {
    return std::string(kProfiles) + "\\" + user + "\\Application Data\\Microsoft\\Excel\\XLStart";
  }
  static std::string PowerPointKey(const char* hive, const std::string& version = "11.0") {
    return std::string(hive) + "\\Software\\Microsoft\\Office\\" + version +
           "\\PowerPoint\\AddIns\\VELTA130";
  }
  static constexpr const char* kRecordKey =
      "HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0\\CLIENT\\INSTALLINFO";

  RemoveAllTest() {
    InstallProduct();
    auto& s = GlobalSettings;
    s.WordVersion = s.ExcelVersion = s.PowerPointVersion = "11.0";
    s.WordComponent = s.ExcelComponent = s.PowerPointComponent = true;
    s.RemoveAllMode = true;
    for (const char* app : {"Word", "Excel", "PowerPoint"}) {
      machine.registry.SetString(
          std::string("HKLM\\Software\\Microsoft\\Office\\11.0\\") + app + "\\InstallRoot", "Path",
          kOffice);
    }
    machine.automation.apps["Word.Application"];
    machine.automation.apps["Excel.Application"].addInManager =
        "HKCU\\Software\\Microsoft\\Office\\11.0\\Excel\\Add-in Manager";
    for (const char* file : {"VELTA130.dot", "VELTA130.xla", "VELTA130.ppa"}) {
      machine.files.AddFile(std::string(kProgramFolder) + "\\" + file, "shipped");
    }
    for (const char* user : {"user", "alice"}) {
      machine.files.AddFile(Startup(user) + "\\VELTA130.dot", kPlacedText);
      machine.files.AddFile(XlStart(user) + "\\VELTA130.xla", kPlacedText);
    }
    machine.files.AddFile(std::string(kOffice) + "Startup\\VELTA130.dot", kPlacedText);
    machine.files.AddFile(std::string(kOffice) + "XLStart\\VELTA130.xla", kPlacedText);
    Register("HKCU");
  }
  void Register(const char* hive, const std::string& version = "11.0") {
    machine.registry.SetString(PowerPointKey(hive, version), "Path",
                               std::string(kProgramFolder) + "\\VELTA130.ppa");
    machine.registry.SetDword(PowerPointKey(hive, version), "AutoLoad", 0xFFFFFFFF);
  }
  bool Exists(const std::string& path) const { return machine.files.Exists(path); }
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const auto& box : machine.messageBoxes.shown) titles.push_back(box.title);
    return titles;
  }
};

// On the NT family with per-user add-ins, every profile is swept and the
// applications are not started; the machine-wide copies are no user's.
TEST_F(RemoveAllTest, PerUserAddinsAreSweptFromEveryProfile) {
  RemoveAllCoordinations();
  for (const char* user : {"user", "alice"}) {
    EXPECT_FALSE(Exists(Startup(user) + "\\VELTA130.dot")) << user;
    EXPECT_FALSE(Exists(XlStart(user) + "\\VELTA130.xla")) << user;
  }
  EXPECT_TRUE(Exists(std::string(kOffice) + "Startup\\VELTA130.dot"));
  EXPECT_FALSE(machine.registry.HasKey(PowerPointKey("HKCU")));
  EXPECT_EQ(machine.automation.apps["Word.Application"].starts, 0);
  EXPECT_EQ(machine.automation.apps["Excel.Application"].starts, 0);
  EXPECT_TRUE(machine.messageBoxes.shown.empty()) << "no closing message";
  EXPECT_FALSE(GlobalSettings.CmdLineMode);
}

// Machine-wide add-ins (InstType 1): no sweep; the current folders are taken
// through the entry operations, and PowerPoint is looked for in the machine's hive.
TEST_F(RemoveAllTest, MachineWideAddinsAreRemovedWhereTheCurrentUserHasThem) {
  GlobalSettings.InstType = 1;
  machine.registry.userIsAdministrator = true;
  Register("HKLM");
  RemoveAllCoordinations();
  EXPECT_FALSE(Exists(std::string(kOffice) + "Startup\\VELTA130.dot"));
  EXPECT_FALSE(Exists(std::string(kOffice) + "XLStart\\VELTA130.xla"));
  EXPECT_TRUE(Exists(Startup("alice") + "\\VELTA130.dot")) << "no sweep";
  EXPECT_FALSE(machine.registry.HasKey(PowerPointKey("HKLM")));
  EXPECT_TRUE(machine.registry.HasKey(PowerPointKey("HKCU"))) << "the per-user hive is not asked";
  EXPECT_TRUE(machine.messageBoxes.shown.empty());
}

// PowerPoint 2007 keeps its add-ins under its own version, "12.0": the
// registration there is looked for in the hive of the layout, and goes from
// there only.
TEST_F(RemoveAllTest, PowerPoint2007sRegistrationGoesFromTheHiveOfItsLayout) {
  struct Case {
    std::int16_t instType;
    const char* layoutHive;
    const char* otherHive;
    bool inBoth;  // registered in the other hive too
  };
  // In this order, each row finds the other hive as the row before left it.
  const Case cases[] = {
      {0, "HKCU", "HKLM", false},
      {1, "HKLM", "HKCU", false},
      {0, "HKCU", "HKLM", true},
      {1, "HKLM", "HKCU", true},
  };
  machine.registry.userIsAdministrator = true;
  GlobalSettings.PowerPointVersion = "12.0";
  for (const Case& c : cases) {
    GlobalSettings.InstType = c.instType;
    Register(c.layoutHive, "12.0");
    if (c.inBoth) Register(c.otherHive, "12.0");
    RemoveAllCoordinations();
    EXPECT_FALSE(machine.registry.HasKey(PowerPointKey(c.layoutHive, "12.0"))) << c.instType;
    EXPECT_EQ(machine.registry.HasKey(PowerPointKey(c.otherHive, "12.0")), c.inBoth) << c.instType;
  }
}

// The folders of unattended installations are cleared unattended, as their
// records say; an empty record means nothing more to do.
TEST_F(RemoveAllTest, RecordedFoldersAreClearedAndAnEmptyRecordIsNoCall) {
  machine.registry.SetString(kRecordKey, "MS-Word", "D:\\Own");
  machine.registry.SetString(kRecordKey, "MS-Excel", "");
  machine.files.AddFile("D:\\Own\\VELTA130.dot", kPlacedText);
  machine.automation.apps["Word.Application"].addIns.push_back({"VELTA130.dot", true, "D:\\Own"});
  RemoveAllCoordinations();
  EXPECT_FALSE(Exists("D:\\Own\\VELTA130.dot"));
  EXPECT_TRUE(machine.automation.apps["Word.Application"].addIns.empty());
  EXPECT_EQ(machine.registry.Find(kRecordKey, "MS-Word"), nullptr);
  EXPECT_EQ(machine.automation.apps["Excel.Application"].starts, 0) << "no second Excel call";
  EXPECT_NE(machine.registry.Find(kRecordKey, "MS-Excel"), nullptr);
  EXPECT_FALSE(GlobalSettings.CmdLineMode);
}

// A record whose application cannot be started stays, with its box, so
// that the next removal can finish; the blocks after it still run.
TEST_F(RemoveAllTest, FailingBlocksEachShowTheirBoxInBlockOrder) {
  GlobalSettings.InstType = 1;
  machine.automation.running.insert("Word.Application.11");
  machine.registry.SetString(kRecordKey, "MS-Excel", "D:\\Own");
  machine.files.AddFile("D:\\Own\\VELTA130.xla", kPlacedText);
  machine.automation.apps["Excel.Application"].startFailure = fakes::kServerExecutionFailed;
  RemoveAllCoordinations();
  const std::vector<std::string> titles = {"VELTA/Word Translation", "VELTA/Excel Translation"};
  EXPECT_EQ(Titles(), titles);
  for (const auto& box : machine.messageBoxes.shown) EXPECT_EQ(box.style, 48u);
  EXPECT_TRUE(Exists(std::string(kOffice) + "Startup\\VELTA130.dot")) << "Word runs";
  EXPECT_NE(machine.registry.Find(kRecordKey, "MS-Excel"), nullptr);
  EXPECT_FALSE(machine.registry.HasKey(PowerPointKey("HKLM")));
  EXPECT_FALSE(GlobalSettings.CmdLineMode);
}

// A template the sweep cannot take away is told in Word's box, however the
// sweep came by it: here its delete fails, and so does a look-up of its folder.
TEST_F(RemoveAllTest, ATemplateThatStaysIsToldInWordsBox) {
  const std::string startup = Startup("user");
  // Its own folder's delete and the sweep's delete of the same file both fail.
  for (const auto operation :
       {fakes::Operation::FilesDeleteFile, fakes::Operation::FilesDeleteFileBelow}) {
    machine.faults.FailWhen(
        operation, [&](const std::string& path) { return path == startup + "\\VELTA130.dot"; });
  }
  machine.faults.FailWhen(fakes::Operation::FilesFindEntry,
                          [&](const std::string& path) { return path == startup; });
  RemoveAllCoordinations();
  ASSERT_EQ(Titles(), std::vector<std::string>{"VELTA/Word Translation"});
  EXPECT_EQ(machine.messageBoxes.shown[0].style, 48u);
  EXPECT_EQ(machine.messageBoxes.shown[0].text,
            "VELTA/Word Translation cannot be uninstalled because you do not have write "
            "privileges\r\n"
            "to the following folders.\r\n"
            "Please ask your system administrator to set the write privilege,\r\n"
            "or re-login using the User ID of an Administrator or Power user, then reinstall.\r\n"
            "  Folder: C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Word\\"
            "Startup");
  EXPECT_TRUE(Exists(startup + "\\VELTA130.dot"));
  EXPECT_FALSE(Exists(Startup("alice") + "\\VELTA130.dot")) << "the sweep goes on";
  EXPECT_FALSE(Exists(XlStart("user") + "\\VELTA130.xla")) << "and so do the blocks after it";
}

// Without the application-data folder no XLStart folder is known: Excel's
// block tells it, with the error, and Word's as a settings problem.
TEST_F(RemoveAllTest, AnUnknownApplicationDataFolderIsAFailureOfTheRemoval) {
  machine.faults.Fail(fakes::Operation::ShellAppDataFolder);
  RemoveAllCoordinations();
  const std::vector<std::string> titles = {"VELTA/Word Translation", "VELTA/Excel Translation"};
  ASSERT_EQ(Titles(), titles);
  EXPECT_EQ(machine.messageBoxes.shown[0].text.rfind("A problem was found in Word environment "
                                                     "settings.\r\n",
                                                     0),
            0u);
  EXPECT_EQ(machine.messageBoxes.shown[1].text,
            "76 Path not found\r\nProcessing will be terminated.");
  EXPECT_TRUE(Exists(XlStart("user") + "\\VELTA130.xla"));
}

// A record that cannot be read may name a folder of its own: each block says
// it could not finish, rather than take it for no record.
TEST_F(RemoveAllTest, ARecordThatCannotBeReadIsToldInItsBlocksBox) {
  for (const char* value : {"MS-Word", "MS-Excel", "MS-PowerPoint"}) {
    machine.registry.SetString(kRecordKey, value, "D:\\Own");
  }
  for (const char* file : {"VELTA130.dot", "VELTA130.xla", "VELTA130.ppa"}) {
    machine.files.AddFile(std::string("D:\\Own\\") + file, kPlacedText);
  }
  machine.faults.FailWhen(fakes::Operation::RegistryQueryValue, [](const std::string& value) {
    return value.find("-> MS-") != std::string::npos;
  });
  RemoveAllCoordinations();
  const std::vector<std::string> titles = {"VELTA/Word Translation", "VELTA/Excel Translation",
                                           "VELTA/PowerPoint Translation"};
  EXPECT_EQ(Titles(), titles);
  for (const char* file : {"VELTA130.dot", "VELTA130.xla", "VELTA130.ppa"}) {
    EXPECT_TRUE(Exists(std::string("D:\\Own\\") + file)) << file;
  }
  EXPECT_FALSE(Exists(Startup("user") + "\\VELTA130.dot")) << "the sweep went on";
  EXPECT_FALSE(machine.registry.HasKey(PowerPointKey("HKCU")));
  EXPECT_FALSE(GlobalSettings.CmdLineMode);
}

TEST_F(RemoveAllTest, AnApplicationWithoutItsComponentIsLeftAlone) {
  GlobalSettings.WordComponent = false;
  GlobalSettings.ExcelVersion = "";
  RemoveAllCoordinations();
  EXPECT_TRUE(Exists(Startup("user") + "\\VELTA130.dot"));
  EXPECT_TRUE(Exists(XlStart("user") + "\\VELTA130.xla"));
  EXPECT_FALSE(machine.registry.HasKey(PowerPointKey("HKCU")));
}

// The word processor's installer is told that it runs for the uninstaller.
TEST_F(RemoveAllTest, TheWordProcessorsInstallerRunsWithoutItsOwnQuestions) {
  GlobalSettings.PelixVersion = "9.0";
  GlobalSettings.PelixComponent = true;
  machine.files.AddFile(std::string(kProgramFolder) + "\\pinstall.exe");
  RemoveAllCoordinations();
  ASSERT_EQ(machine.processes.started.size(), 1u);
  EXPECT_EQ(machine.processes.started[0].commandLine, "pinstall.exe -S -u -NC");
}

// The sweep reads "/" as "\", and never walks through a junction, which
// may lead to anybody's files.
TEST_F(RemoveAllTest, TheSweepFollowsNoJunctionAndTakesSlashesAsSeparators) {
  machine.files.AddFile("D:\\Scans\\Startup\\VELTA130.dot", "the user's own");
  static_cast<void>(machine.files.DeleteFolderTree(std::string(kProfiles) + "\\bob"));
  machine.files.AddFolder(std::string(kProfiles) + "\\bob\\Application Data\\Microsoft");
  machine.files.AddJunction(std::string(kProfiles) + "\\bob\\Application Data\\Microsoft\\Word",
                            "D:\\Scans");
  EXPECT_FALSE(SweepUserProfiles(
      "C:/Documents and Settings",
      "C:/Documents and Settings/user/Application Data/Microsoft/Word/Startup", "VELTA130.dot"));
  EXPECT_FALSE(Exists(Startup("user") + "\\VELTA130.dot"));
  EXPECT_FALSE(Exists(Startup("alice") + "\\VELTA130.dot"));
  EXPECT_TRUE(Exists("D:\\Scans\\Startup\\VELTA130.dot"));
}

}  // namespace
