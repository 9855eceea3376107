// Folders from settings, records and the command line are made full paths
// before use; what names only a drive or its root names no folder.
#include "core/folder_setting.h"

#include <optional>
#include <string>
#include <vector>

#include "machine_test.h"
#include "startup/main.h"
#include "word_test.h"

namespace {

using Folder = std::optional<std::string>;

constexpr const char* kStartFolder = "D:\\Work\\Here";
constexpr const char* kShare = "\\\\server\\share\\Addins";

class FolderSettingTest : public MachineTest {
 protected:
  FolderSettingTest() {
    InstallProduct();
    machine.files.AddFolder(kStartFolder);
    EXPECT_FALSE(machine.files.SetCurrentDirectory(kSystemFolder));
  }
};

TEST_F(FolderSettingTest, EachTextNamesItsFullFolderOrNone) {
  const std::string system = kSystemFolder;
  struct Case {
    const char* text;
    Folder folder;  // against the current directory, the product's system folder
  };
  const Case cases[] = {
      {".", system},
      {"..", "C:\\Program Files\\Meridon\\VELTA"},
      {"Addins", system + "\\Addins"},
      {"sub/dir/", system + "\\sub\\dir"},
      {"\\Addins", "C:\\Addins"},
      {"/Addins", "C:\\Addins"},
      {"D:Addins", "D:\\Addins"},
      {"E:\\Add ins\\", "E:\\Add ins"},
      {"C:/Add ins/.", "C:\\Add ins"},
      {"C:\\Add ins. ", "C:\\Add ins"},
      // A name of periods loses one each time the system makes the path full,
      // until it climbs: what it would fold again names no folder.
      {"Addins...\\", std::nullopt},
      {"..\\...\\", std::nullopt},
      {kShare, kShare},
      {"//server/share/Addins/", kShare},
      // What names a drive, the root of a drive or share, a device, or nothing.
      {"\\", std::nullopt},
      {"/", std::nullopt},
      {"C:\\", std::nullopt},
      {"C:/", std::nullopt},
      {"C:", std::nullopt},
      {"d:", std::nullopt},
      {"C:\\Program Files\\..", std::nullopt},
      {"..\\..\\..\\..\\..", std::nullopt},
      {"\\\\server\\share\\", std::nullopt},
      {"\\\\server\\share\\Addins\\..", std::nullopt},
      {"\\\\server", std::nullopt},
      {"CON", std::nullopt},
      {"D:\\Work\\nul.txt", std::nullopt},
      {"\\\\?\\C:\\Addins", std::nullopt},
      {"\\\\.\\C:", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      // A character no file name holds names no folder, though "\.." would fold it away.
      {"\"D:\\Startup\"", std::nullopt},
      {"C:\\<\\..", std::nullopt},
      {"C:\\>\\..", std::nullopt},
      {"C:\\\t\\..", std::nullopt},
      {"C:\\\"\\..", std::nullopt},
      {"C:\\?\\..", std::nullopt},
      {"C:\\*\\..", std::nullopt},
      {"C:\\|\\..", std::nullopt},
      {"C:\\Add\x01ins", std::nullopt},
      {"\\??\\C:\\", std::nullopt},
      {"\\??\\C:\\Addins", std::nullopt},
      {"C:\\Addins:stream", std::nullopt},
      {"Addins:", std::nullopt},
      {"\\\\server\\share\\<\\..\\Addins", std::nullopt},
      // A folder name the system cuts again each time round ("...." to "..." to "..").
      {"Addins\\....\\x", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FullFolder(c.text), c.folder) << c.text;
  }
  EXPECT_EQ(machine.files.CurrentDirectory(), kSystemFolder) << "nothing moved it";
}

TEST_F(FolderSettingTest, AnExpandableValueIsExpandedAndAPlainOneIsNot) {
  const std::string key = "HKCU\\Software\\Folders";
  machine.processes.environment["LP_ROOT"] = "E:\\Root";
  machine.registry.SetString(key, "expandable", "%lp_root%\\Addins;%GONE%", platform::kRegExpandSz);
  machine.registry.SetString(key, "plain", "%LP_ROOT%\\Addins");
  machine.registry.SetDword(key, "number", 1);
  const std::string path = "Software\\Folders";
  EXPECT_EQ(RegReadFolder(platform::kHkeyCurrentUser, path, "expandable"),
            "E:\\Root\\Addins;%GONE%");
  EXPECT_EQ(RegReadFolder(platform::kHkeyCurrentUser, path, "plain"), "%LP_ROOT%\\Addins");
  EXPECT_EQ(RegReadFolder(platform::kHkeyCurrentUser, path, "number"), std::nullopt);
  EXPECT_EQ(RegReadFolder(platform::kHkeyCurrentUser, path, "missing"), std::nullopt);
  machine.faults.Fail(fakes::Operation::ProcessesExpandEnvironment);
  EXPECT_EQ(RegReadFolder(platform::kHkeyCurrentUser, path, "expandable"), std::nullopt)
      << "a text that could not be expanded names no folder";
  EXPECT_EQ(machine.registry.OpenHandleCount(), 0u);
}

// The whole program, started by a user in D:\Work\Here or elsewhere with
// Word, Excel and PowerPoint 2003: -W, -E and -P followed by a folder.
class CommandLineFolderTest : public FolderSettingTest {
 protected:
  static constexpr const char* kProductKey = "HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0";
  static constexpr const char* kRecordKey =
      "HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0\\CLIENT\\INSTALLINFO";

  struct Application {
    const char* option;
    const char* file;
    const char* record;
    const char* title;
  };

  CommandLineFolderTest() {
    for (const char* app : {"Word", "Excel", "PowerPoint"}) {
      machine.registry.SetString(
          std::string("HKLM\\Software\\Microsoft\\Office\\11.0\\") + app + "\\InstallRoot", "Path",
          "C:\\Program Files\\Microsoft Office\\OFFICE11\\");
    }
    machine.registry.AddKey("HKCU\\Software\\Microsoft\\Office\\11.0\\PowerPoint");
    machine.files.AddFolder("C:\\Program Files\\Microsoft Office\\OFFICE11\\Startup");
    for (const char* file : {"VELTA130.dot", "VELTA130.xla", "VELTA130.ppa"}) {
      machine.files.AddFile(std::string(kProgramFolder) + "\\" + file, "shipped");
    }
    machine.automation.apps["Word.Application"];
    machine.automation.apps["Excel.Application"].addInManager =
        "HKCU\\Software\\Microsoft\\Office\\11.0\\Excel\\Add-in Manager";
    machine.components.Install({0x800000, 0x1000000, 0x2000000});
    const std::string system = kSystemFolder;
    for (const std::string& folder :
         {std::string("D:\\Work\\Here\\Addins"), system + "\\Addins", system + "\\sub\\dir",
          std::string("D:\\Addins"), std::string("C:\\My Folder")}) {
      machine.files.AddFolder(folder);
    }
  }

  // A new start of the program, by default in the user's folder.
  void Start(const std::string& commandLine, const char* in = kStartFolder) {
    Restart();
    EXPECT_FALSE(machine.files.SetCurrentDirectory(in));
    machine.processes.commandLine = commandLine;
    Main();
  }
  std::optional<std::string> Record(const char* valueName) const {
    const auto* value = machine.registry.Find(kRecordKey, valueName);
    if (!value) return std::nullopt;
    return value->data.substr(0, value->data.find('\0'));
  }
  // Where each application was told the add-in lies: Word's and Excel's
  // installed add-ins, PowerPoint's registration.
  std::vector<std::string> AddinLists() {
    std::vector<std::string> files;
    for (const char* app : {"Word.Application", "Excel.Application"}) {
      for (const auto& addIn : machine.automation.apps[app].addIns) {
        if (addIn.installed) files.push_back(addIn.file);
      }
    }
    const auto* registered = machine.registry.Find(
        "HKCU\\Software\\Microsoft\\Office\\11.0\\PowerPoint\\AddIns\\VELTA130", "Path");
    if (registered) files.push_back(registered->data.substr(0, registered->data.find('\0')));
    return files;
  }
  bool AddinAtARoot() const {
    for (const char* root : {"C:\\", "D:\\"}) {
      for (const char* file : {"VELTA130.dot", "VELTA130.xla", "VELTA130.ppa"}) {
        if (machine.files.Exists(std::string(root) + file)) return true;
      }
    }
    return false;
  }
};

// A relative folder is taken from the product's system folder, which the
// program works in wherever it was started. The record keeps the folder as
// typed; the application is given the full path, which it could not take
// from its own current directory.
TEST_F(CommandLineFolderTest, AFolderAfterAnOptionIsTakenFromTheSystemFolderAndRecordedAsTyped) {
  const std::string system = kSystemFolder;
  struct Case {
    const char* value;
    Folder folder;
  };
  const Case cases[] = {
      {".", system},
      {"..\\System\\Addins\\", system + "\\Addins"},
      {"Addins", system + "\\Addins"},
      {"sub/dir", system + "\\sub\\dir"},
      {"D:/Addins/", "D:\\Addins"},
      {"C:\\My Folder\\", "C:\\My Folder"},
      {"\\", std::nullopt},
      {"/", std::nullopt},
      {"C:\\", std::nullopt},
      {"C:", std::nullopt},
      {"..\\..\\..\\..", std::nullopt},
  };
  const Application apps[] = {
      {"-W", "VELTA130.dot", "MS-Word", "VELTA/Word Translation"},
      {"-E", "VELTA130.xla", "MS-Excel", "VELTA/Excel Translation"},
      {"-P", "VELTA130.ppa", "MS-PowerPoint", "VELTA/PowerPoint Translation"},
  };
  for (const Application& app : apps) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(app.option) + " " + c.value);
      Start(std::string(app.option) + " \"" + c.value + "\"");
      if (c.folder) {
        const std::string addin = *c.folder + "\\" + app.file;
        EXPECT_EQ(machine.files.Content(addin), "shipped");
        EXPECT_EQ(Record(app.record), c.value) << "the record keeps the folder as typed";
        EXPECT_EQ(AddinLists(), std::vector<std::string>{addin}) << "the application the full path";
        EXPECT_TRUE(machine.messageBoxes.shown.empty());
      } else {
        ASSERT_EQ(machine.messageBoxes.shown.size(), 1u);
        EXPECT_EQ(machine.messageBoxes.shown[0].title, app.title);
        EXPECT_EQ(Record(app.record), std::nullopt);
        EXPECT_TRUE(AddinLists().empty());
      }
      EXPECT_FALSE(machine.files.Exists(std::string("D:\\Work\\Here\\Addins\\") + app.file));
      EXPECT_FALSE(AddinAtARoot());
      // The removal finds the add-in again by the record, wherever it is started from.
      Start(std::string("U ") + app.option, "C:\\");
      EXPECT_FALSE(machine.files.Exists(c.folder.value_or("D:") + "\\" + app.file));
      EXPECT_EQ(Record(app.record), std::nullopt);
      EXPECT_TRUE(machine.messageBoxes.shown.empty());
    }
  }
}

TEST_F(CommandLineFolderTest, AFolderThatNamesNoneGetsTheApplicationsMessage) {
  Start("-W C:\\ -E \\ -P C:");
  const auto& shown = machine.messageBoxes.shown;
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].text,
            "VELTA/Word Translation cannot be installed into the folder given after -W.\r\n"
            "Please give a folder below the root of a drive or a share.\r\n"
            "  Folder: C:\\");
  EXPECT_EQ(shown[1].text,
            "VELTA/Excel Translation installation failed.\r\n"
            "Please refer to [Precaution on Installing Application Translation] in Help.");
  EXPECT_EQ(shown[2].text,
            "VELTA/PowerPoint Translation installation failed.\r\n"
            "Please refer to [Precaution on Installing Application Translation] in Help.");
  EXPECT_FALSE(AddinAtARoot());
}

// The system folds "C:\\<\\.." to the root of C: when it opens a file below
// it: a setting, a record or a word holding such a character names no folder,
// and a user's file at the root stays whatever the run.
TEST_F(CommandLineFolderTest, ACharacterNoFileNameHoldsLeadsNeverToTheRoot) {
  const std::string userStartup =
      "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Word\\Startup";
  const std::string placed = userStartup + "\\VELTA130.dot";
  const std::string options = "HKCU\\Software\\Microsoft\\Office\\11.0\\Word\\Options";
  machine.files.AddFolder(userStartup);
  machine.files.AddFile("C:\\VELTA130.dot", "a file of the user's");
  const std::string noStartupFolder =
      "[Startup] folder, where an add-in program of Microsoft Word is installed,\r\n"
      "is not configured.";
  const std::string settingsProblem = "A problem was found in Word environment settings.";
  {
    SCOPED_TRACE("-W \"C:\\<\\..\"");
    Start("-W \"C:\\<\\..\"");
    ASSERT_EQ(machine.messageBoxes.shown.size(), 1u);
    EXPECT_EQ(machine.messageBoxes.shown[0].text,
              "VELTA/Word Translation cannot be installed into the folder given after -W.\r\n"
              "Please give a folder below the root of a drive or a share.\r\n"
              "  Folder: C:\\<\\..");
    EXPECT_EQ(Record("MS-Word"), std::nullopt);
    EXPECT_EQ(machine.files.Content("C:\\VELTA130.dot"), "a file of the user's");
  }
  {
    SCOPED_TRACE("the record MS-Word = C:\\\"\\..");
    machine.registry.SetString(kRecordKey, "MS-Word", "C:\\\"\\..");
    Start("-W");  // takes away what the record names first: nothing
    EXPECT_EQ(machine.files.Content(placed), "shipped");
    EXPECT_EQ(machine.files.Content("C:\\VELTA130.dot"), "a file of the user's");
    machine.registry.SetString(kRecordKey, "MS-Word", "C:\\\"\\..");
    Start("U -W");
    ASSERT_EQ(machine.messageBoxes.shown.size(), 1u);
    EXPECT_TRUE(machine.messageBoxes.shown[0].text.starts_with(settingsProblem))
        << machine.messageBoxes.shown[0].text;
    EXPECT_EQ(machine.files.Content("C:\\VELTA130.dot"), "a file of the user's");
  }
  // A STARTUP-PATH that names no folder leaves Word without a Startup folder:
  // Word loads from the folder it was told, so the user's does not stand in.
  // The installation and the removal each tell so, and write nothing.
  EXPECT_FALSE(machine.files.DeleteFile(placed));
  for (const char* value :
       {"", "C:\\", "C:\\<\\..", "C:\\\t\\..", "C:\\\"\\..", "C:\\?\\..", "\\??\\C:\\"}) {
    SCOPED_TRACE(std::string("STARTUP-PATH ") + value);
    machine.registry.SetString(options, "STARTUP-PATH", value);
    Start("-W");
    ASSERT_EQ(machine.messageBoxes.shown.size(), 1u);
    EXPECT_TRUE(machine.messageBoxes.shown[0].text.starts_with(noStartupFolder));
    EXPECT_FALSE(machine.files.Exists(placed));
    EXPECT_EQ(Record("MS-Word"), std::nullopt);
    Start("U -W");
    ASSERT_EQ(machine.messageBoxes.shown.size(), 1u);
    EXPECT_TRUE(machine.messageBoxes.shown[0].text.starts_with(settingsProblem));
    EXPECT_EQ(machine.files.Content("C:\\VELTA130.dot"), "a file of the user's");
  }
}

// A record names what an earlier run installed: one that names no folder
// has nothing in it to delete, and the root of a drive is never looked in.
TEST_F(CommandLineFolderTest, ARecordIsMadeFullAndARootInItIsNoFolder) {
  const std::string system = kSystemFolder;
  machine.registry.AddKey(kProductKey);
  for (const char* root : {"C:\\", "D:\\"}) {
    for (const char* file : {"VELTA130.dot", "VELTA130.xla", "VELTA130.ppa"}) {
      machine.files.AddFile(std::string(root) + file, "a file of the user's");
    }
  }
  struct Case {
    const char* recorded;
    Folder folder;  // whose add-ins the removal deletes
  };
  const Case cases[] = {
      {"Addins", system + "\\Addins"},
      {"..\\System\\Addins\\", system + "\\Addins"},
      {"C:/Program Files/Meridon/VELTA/System/Addins", system + "\\Addins"},
      {"\\", std::nullopt},
      {"C:\\", std::nullopt},
      {"D:", std::nullopt},
      {"..\\..\\..\\..", std::nullopt},
  };
  machine.files.AddFolder(system + "\\Addins");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.recorded);
    for (const char* name : {"MS-Word", "MS-Excel", "MS-PowerPoint"}) {
      machine.registry.SetString(kRecordKey, name, c.recorded);
    }
    for (const char* file : {"VELTA130.dot", "VELTA130.xla", "VELTA130.ppa"}) {
      machine.files.AddFile(system + "\\Addins\\" + file, "placed");
    }
    Start("U -W -E -P");
    const bool named = c.folder.has_value();
    for (const char* file : {"VELTA130.dot", "VELTA130.xla", "VELTA130.ppa"}) {
      EXPECT_EQ(machine.files.Exists(system + "\\Addins\\" + file), !named) << file;
    }
    EXPECT_TRUE(AddinAtARoot());
    EXPECT_EQ(machine.files.Content("C:\\VELTA130.dot"), "a file of the user's");
    if (!named) {
      // Each removal tells that it found no folder: a copy may lie where the record meant.
      ASSERT_EQ(machine.messageBoxes.shown.size(), 3u);
      EXPECT_EQ(machine.messageBoxes.shown[0].text, kSettingsProblemEnglish);
      EXPECT_EQ(machine.messageBoxes.shown[1].text,
                "76 Path not found\r\nProcessing will be terminated.");
      EXPECT_EQ(machine.messageBoxes.shown[2].text,
                "76 Path not found\r\nProcessing will be terminated.");
    }
  }
}

}  // namespace
