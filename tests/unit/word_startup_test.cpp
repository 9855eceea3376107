/*
 * Checks how the Startup routines choose folders. Their inputs are Word's version, InstType, the
 * STARTUP-PATH option, the InstallRoot path and the application data folder. Configure rebuilds
 * the registry and shell folder for each case. The fixture's lookedUp list records every path the
 * routines probe, in order, so each test can compare the exact sequence of probes. The cases cover
 * quoting, trailing separators, variable expansion, relative paths and option values that name no
 * folder.
 */
#include "word/word_startup.h"

#include <optional>
#include <string>
#include <vector>

#include "word_test.h"

namespace {

using Paths = std::vector<std::string>;

// Adds Configure, so that one table row can set up a whole machine state.
class WordStartupTest : public WordTest {
 protected:
  // Word of the given version with the given settings, nothing else.
  void Configure(const std::string& version, std::int16_t instType,
                 const std::optional<std::string>& option,
                 const std::optional<std::string>& installPath,
                 const std::optional<std::string>& appData) {
    // Clearing also drops the fixture's InstallRoot value, so a nullopt installPath really means
    // there is no installation folder.
    machine.registry.Clear();
    GlobalSettings.WordVersion = version;
    GlobalSettings.InstType = instType;
    // For version "11.0" this gives "Software\Microsoft\Office\11.0\Word\". The option goes under
    // HKCU and the install path under HKLM.
    const std::string office = "Software\\Microsoft\\Office\\" + version + "\\Word\\";
    if (option) {
      machine.registry.SetString("HKCU\\" + office + "Options", "STARTUP-PATH", *option);
    }
    if (installPath) {
      machine.registry.SetString("HKLM\\" + office + "InstallRoot", "Path", *installPath);
    }
    // nullopt leaves the application data folder unknown; an empty string gives a known but empty
    // one.
    machine.shellFolders.appData = appData;
  }
};

TEST_F(WordStartupTest, EachRoutineConsultsItsOwnFoldersAndCleansThemItsOwnWay) {
  const std::string appData = "C:\\Documents and Settings\\user\\Application Data";
  const std::string office = kOfficeFolder;
  const std::string user = kUserStartup;
  const std::string install = kInstallStartup;
  // Each row lists the expected Startup path and the exact probes made by two routines, in order.
  struct Case {
    const char* name;
    const char* version;
    std::int16_t instType;
    std::optional<std::string> option, installPath, appData;
    std::string startupPath;  // GetWordStartupPath
    Paths machineLookups;     // IsWordAddinInMachineStartup
    Paths otherLookups;       // FindOtherWordAddin("OLD.DOT", check only)
  };
  // Worked row: option "D:\Startup\" with Word 8.0 gives "D:\Startup" with the separator dropped.
  // The search then probes that folder, the user folder and "C:\Office97\Startup". A quoted option
  // gives an empty Startup path and no machine probe, yet the search still strips the quotes and
  // probes "D:\Startup". Without application data, the user folder is neither the Startup path nor
  // probed.
  const Case cases[] = {
      {"option folder as stored",
       "11.0",
       0,
       "D:\\Startup",
       office,
       appData,
       "D:\\Startup",
       {"D:\\Startup\\VELTA130.dot"},
       {"D:\\Startup\\OLD.DOT", user + "\\OLD.DOT", install + "\\OLD.DOT"}},
      // No folder's name holds a quote: only the search, which strips them, finds one.
      // Word was told that folder, so no other Startup folder stands in for it.
      {"quoted option: names no folder but for the search",
       "11.0",
       0,
       "\"D:\\Startup\\\"",
       office,
       appData,
       "",
       {},
       {"D:\\Startup\\OLD.DOT", user + "\\OLD.DOT", install + "\\OLD.DOT"}},
      {"option folder whatever the layout, made full",
       "8.0",
       1,
       "D:\\Startup\\",
       "C:\\Office97",
       appData,
       "D:\\Startup",
       {"D:\\Startup\\VELTA130.dot"},
       {"D:\\Startup\\OLD.DOT", user + "\\OLD.DOT", "C:\\Office97\\Startup\\OLD.DOT"}},
      {"user folder; one separator after application data",
       "11.0",
       0,
       std::nullopt,
       office,
       appData + "\\",
       user,
       {install + "\\VELTA130.dot"},
       {user + "\\OLD.DOT", install + "\\OLD.DOT"}},
      {"InstType 1 uses the installation folder",
       "11.0",
       1,
       std::nullopt,
       office,
       appData,
       install,
       {install + "\\VELTA130.dot"},
       {user + "\\OLD.DOT", install + "\\OLD.DOT"}},
      {"Word 97 uses the installation folder",
       "8.0",
       0,
       std::nullopt,
       "C:\\Office97",
       appData,
       "C:\\Office97\\Startup",
       {"C:\\Office97\\Startup\\VELTA130.dot"},
       {user + "\\OLD.DOT", "C:\\Office97\\Startup\\OLD.DOT"}},
      {"quoted installation path with a separator",
       "11.0",
       1,
       std::nullopt,
       "\"\"C:\\Office\\\"",
       appData,
       "C:\\Office\\Startup",
       {"C:\\Office\\Startup\\VELTA130.dot"},
       {user + "\\OLD.DOT", "C:\\Office\\Startup\\OLD.DOT"}},
      {"no application data: no fall-back",
       "11.0",
       0,
       std::nullopt,
       office,
       std::nullopt,
       "",
       {install + "\\VELTA130.dot"},
       {install + "\\OLD.DOT"}},
      {"empty application data names no folder",
       "11.0",
       0,
       std::nullopt,
       office,
       "",
       "",
       {install + "\\VELTA130.dot"},
       {install + "\\OLD.DOT"}},
      {"empty option value names no folder, and none stands in for it",
       "11.0",
       0,
       "",
       office,
       appData,
       "",
       {},
       {user + "\\OLD.DOT", install + "\\OLD.DOT"}},
      {"quoted-empty settings name no folder",
       "11.0",
       1,
       "\"\"",
       "\"\"",
       appData,
       "",
       {},
       {user + "\\OLD.DOT"}},
      {"nothing known", "11.0", 0, std::nullopt, std::nullopt, std::nullopt, "", {}, {}},
  };
  // SCOPED_TRACE tags each failure with the case name, since the expectations repeat.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Configure(c.version, c.instType, c.option, c.installPath, c.appData);
    EXPECT_EQ(GetWordStartupPath(), c.startupPath);
    // Clearing before each routine makes each comparison see only that routine's probes.
    lookedUp.clear();
    // No template is placed in these cases, so the check is false; only the probes differ from
    // case to case.
    EXPECT_FALSE(IsWordAddinInMachineStartup());
    EXPECT_EQ(lookedUp, c.machineLookups);
    lookedUp.clear();
    // In check-only mode nothing is removed, and with no OLD.DOT present the result is 0.
    EXPECT_EQ(FindOtherWordAddin("OLD.DOT", true), 0);
    EXPECT_EQ(lookedUp, c.otherLookups);
  }
}

// A STARTUP-PATH that is empty, names only a drive or its root, or holds a
// character no file name may hold ("C:\<\.." is the root of C: to the
// system) names no folder. Word loads from the folder it was told, so neither
// the user's nor the installation's Startup folder stands in for it: there is
// no Startup folder, and no template at the root of a drive is ever looked at
// or taken away. Only the search for other versions goes on to the others.
TEST_F(WordStartupTest, AStartupPathThatNamesNoFolderLeavesWordWithoutAStartupFolder) {
  const std::string user = kUserStartup;
  const std::string install = kInstallStartup;
  // Files at a drive root that must survive every case below with their content unchanged.
  machine.files.AddFile("C:\\VELTA130.dot", "the user's");
  machine.files.AddFile("C:\\OLD.DOT", "the user's");
  for (const char* option : {"", "C:\\", "\\", "/", "C:", "C:\\Program Files\\..\\", "C:\\<\\..",
                             "C:\\?\\..", "\\??\\C:\\", "C:\\\"\\.."}) {
    Configure("11.0", 0, option, kOfficeFolder,
              "C:\\Documents and Settings\\user\\Application Data");
    // A copy in the installation folder would be found if that folder stood in for the option; the
    // next checks show it is neither found nor removed.
    PlaceTemplate(install);
    EXPECT_EQ(GetWordStartupPath(), "") << option;
    lookedUp.clear();
    EXPECT_FALSE(IsWordAddinInMachineStartup()) << option;
    // Removal reports success even though it has no folder to clean.
    EXPECT_TRUE(DeleteOldWordAddin()) << option;
    EXPECT_TRUE(IsPlaced(install + "\\VELTA130.dot")) << option;
    EXPECT_EQ(FindOtherWordAddin("OLD.DOT", false), 0) << option;
    // The search skips the unusable option folder and goes on to the user and installation folders
    // only.
    EXPECT_EQ(lookedUp, (Paths{user + "\\OLD.DOT", install + "\\OLD.DOT"})) << option;
  }
  EXPECT_EQ(machine.files.Content("C:\\VELTA130.dot"), "the user's");
  EXPECT_EQ(machine.files.Content("C:\\OLD.DOT"), "the user's");
}

// The current directory is the Office folder, so relative option values resolve against it, as the
// cases show.
TEST_F(WordStartupTest, AStartupPathIsExpandedAndMadeFullBeforeUse) {
  machine.processes.environment["HOMEDRIVE"] = "D:";
  ASSERT_FALSE(machine.files.SetCurrentDirectory(kOfficeFolder));
  struct Case {
    const char* option;
    std::uint32_t type;
    const char* folder;
  };
  // Only the expandable type replaces %HOMEDRIVE% with "D:". A plain string keeps it as literal
  // text in a relative path. ".." and "." are collapsed, and "D:/Word/Startup/" becomes
  // "D:\Word\Startup".
  const Case cases[] = {
      {"%HOMEDRIVE%\\Startup", platform::kRegExpandSz, "D:\\Startup"},
      {"%HOMEDRIVE%\\Startup", platform::kRegSz,
       "C:\\Program Files\\Microsoft Office\\OFFICE11\\%HOMEDRIVE%\\Startup"},
      {"Startup", platform::kRegSz, "C:\\Program Files\\Microsoft Office\\OFFICE11\\Startup"},
      {"..\\Templates\\.", platform::kRegSz, "C:\\Program Files\\Microsoft Office\\Templates"},
      {"D:/Word/Startup/", platform::kRegSz, "D:\\Word\\Startup"},
  };
  for (const auto& c : cases) {
    // Configure leaves no option so that the value can then be written with an explicit registry
    // type.
    Configure("11.0", 0, std::nullopt, kOfficeFolder, std::nullopt);
    machine.registry.SetString("HKCU\\Software\\Microsoft\\Office\\11.0\\Word\\Options",
                               "STARTUP-PATH", c.option, c.type);
    EXPECT_EQ(GetWordStartupPath(), c.folder) << c.option;
    lookedUp.clear();
    EXPECT_EQ(FindOtherWordAddin("OLD.DOT", true), 0);
    ASSERT_FALSE(lookedUp.empty());
    // The search's first probe is the resolved option folder plus the file name.
    EXPECT_EQ(lookedUp[0], std::string(c.folder) + "\\OLD.DOT") << c.option;
  }
}

// A stale copy is found in the option or installation folder in each unquoted case. It is removed
// only under Word 11.0 with InstType 0; Word 97 and InstType 1 keep it.
TEST_F(WordStartupTest, TheMachineFolderCopyIsFoundAndRemovedOnlyInThePerUserLayout) {
  struct Case {
    const char* name;
    const char* version;
    std::int16_t instType;
    std::optional<std::string> option;
    const char* stale;  // where the stale copy lies
    bool found, removed;
  };
  const Case cases[] = {
      {"installation folder", "11.0", 0, std::nullopt, "C:\\Office\\Startup\\VELTA130.dot", true,
       true},
      {"option folder with a separator", "11.0", 0, "D:\\S\\", "D:\\S\\VELTA130.dot", true, true},
      {"Word 97", "8.0", 0, std::nullopt, "C:\\Office\\Startup\\VELTA130.dot", true, false},
      {"InstType 1", "11.0", 1, std::nullopt, "C:\\Office\\Startup\\VELTA130.dot", true, false},
      // A quoted option keeps its quotes: no folder, neither its unquoted one nor another.
      {"quoted option, copy in its unquoted folder", "11.0", 0, "\"D:\\S\\\"",
       "D:\\S\\VELTA130.dot", false, false},
      {"quoted option, copy in the installation folder", "11.0", 0, "\"D:\\S\\\"",
       "C:\\Office\\Startup\\VELTA130.dot", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The installation folder here is "C:\Office", so its Startup folder is "C:\Office\Startup".
    Configure(c.version, c.instType, c.option, "C:\\Office", std::nullopt);
    machine.files.AddFile(c.stale);
    EXPECT_EQ(IsWordAddinInMachineStartup(), c.found);
    // Removal reports success whether or not it took the copy away.
    EXPECT_TRUE(DeleteOldWordAddin());
    EXPECT_EQ(machine.files.Exists(c.stale), !c.removed);
  }
}

TEST_F(WordStartupTest, DeleteOldWordAddinFailsWithoutInstallationFolderOrOnAReadOnlyCopy) {
  // With no InstallRoot path, removal fails outright.
  Configure("11.0", 0, std::nullopt, std::nullopt, std::nullopt);
  EXPECT_FALSE(DeleteOldWordAddin());
  Configure("11.0", 0, std::nullopt, "C:\\Office", std::nullopt);
  // A read-only copy makes removal fail with LastError 75 and leaves the file in place.
  machine.files.AddFile("C:\\Office\\Startup\\VELTA130.dot", "", platform::kAttrReadOnly);
  EXPECT_FALSE(DeleteOldWordAddin());
  EXPECT_EQ(LastError().number, 75);
  EXPECT_TRUE(machine.files.Exists("C:\\Office\\Startup\\VELTA130.dot"));
}

TEST_F(WordStartupTest, FindOtherWordAddinActsOnTheFirstCopyOnly) {
  // The search strips these quotes, so "D:\Startup" is probed first.
  SetOptionFolder("\"D:\\Startup\"");
  machine.files.AddFile("D:\\Startup\\VELTA60W.DOT");
  machine.files.AddFile(std::string(kUserStartup) + "\\VELTA60W.DOT");
  machine.files.AddFile(std::string(kInstallStartup) + "\\VELTA50W.DOT", "",
                        platform::kAttrReadOnly);
  // Check-only mode matches the name regardless of case and returns 1 without removing anything.
  EXPECT_EQ(FindOtherWordAddin("velta60w.dot", true), 1);
  // Each call removes only the first copy found: the option folder's copy now, then the user
  // folder's copy on the next call.
  EXPECT_EQ(FindOtherWordAddin("VELTA60W.DOT", false), 0);
  EXPECT_FALSE(machine.files.Exists("D:\\Startup\\VELTA60W.DOT"));
  EXPECT_TRUE(machine.files.Exists(std::string(kUserStartup) + "\\VELTA60W.DOT"));
  EXPECT_EQ(FindOtherWordAddin("VELTA60W.DOT", false), 0);
  EXPECT_FALSE(machine.files.Exists(std::string(kUserStartup) + "\\VELTA60W.DOT"));
  // The read-only copy in the installation folder gives -1 and LastError 75.
  EXPECT_EQ(FindOtherWordAddin("VELTA50W.DOT", false), -1);
  EXPECT_EQ(LastError().number, 75);
}

TEST_F(WordStartupTest, FindOtherWordAddinLooksOnlyForPlainFileNames) {
  const std::string outside =
      "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\X.DOT";
  machine.files.AddFile(outside);
  // Names with a path, a drive, a wildcard or a separator, and the empty name, all return 0
  // without a single probe.
  for (const char* name : {"..\\..\\X.DOT", "C:\\X.DOT", "*.DOT", "", "a/b.DOT"}) {
    EXPECT_EQ(FindOtherWordAddin(name, false), 0) << name;
  }
  EXPECT_TRUE(lookedUp.empty());
  EXPECT_TRUE(machine.files.Exists(outside));
}

}  // namespace
