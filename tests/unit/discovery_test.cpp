/*
 * Tests DiscoverApplications, which rebuilds the version fields and plug-in folders in
 * GlobalSettings from the registry, and the version-name helpers GetVersionName and
 * MakeVersionString. Office applications count by their newest InstallRoot "Path" value. The two
 * Adobe readers count by their newest InstallPath whose program file can be seen, after the path
 * is cleaned. The word processor counts by its APPPATH keys. Each test clears the registry, seeds
 * keys and sometimes files, runs discovery, and compares the fields.
 */
#include "coordination/discovery.h"

#include <string>
#include <vector>

#include "core/versions.h"
#include "machine_test.h"

namespace {

class DiscoveryTest : public MachineTest {
 protected:
  // Only whether the "Path" value exists matters to discovery; every version gets the same folder.
  void RegisterOffice(const std::string& version, const std::string& app) {
    machine.registry.SetString(
        "HKLM\\Software\\Microsoft\\Office\\" + version + "\\" + app + "\\InstallRoot", "Path",
        "C:\\Program Files\\Microsoft Office\\OFFICE11\\");
  }
  // Writes the InstallPath key's default value, the one with an empty name.
  void RegisterAdobe(const std::string& product, const std::string& version,
                     const std::string& installPath) {
    machine.registry.SetString(
        "HKLM\\Software\\Adobe\\" + product + "\\" + version + "\\InstallPath", "", installPath);
  }
};

// Each Office application is known by the newest version with an
// InstallRoot "Path"; Office 97 is too old to count, a key without "Path"
// does not. The other two applications are registered under another
// version, so that a row reading another's key shows.
TEST_F(DiscoveryTest, EachOfficeApplicationIsKnownByItsNewestVersion) {
  using G = GlobalSettingsRecord;
  // Pairs each registry name with a pointer to its GlobalSettings field, so one table of cases
  // checks all three applications.
  struct App {
    const char* name;
    std::string G::*version;
  };
  const App apps[] = {{"Word", &G::WordVersion},
                      {"Excel", &G::ExcelVersion},
                      {"PowerPoint", &G::PowerPointVersion}};
  struct Case {
    std::vector<const char*> withPath;
    std::vector<const char*> withoutPath;
    const char* found;
  };
  // E.g. Path under 9.0 and 11.0 with a bare 12.0 key gives "11.0"; a lone 8.0 Path gives "",
  // being too old.
  const Case cases[] = {
      {{"11.0", "12.0"}, {}, "12.0"},
      {{"9.0", "10.0"}, {}, "10.0"},
      {{"9.0", "11.0"}, {"12.0"}, "11.0"},
      {{"8.0"}, {"11.0"}, ""},
      {{}, {}, ""},
  };
  for (const App& app : apps) {
    for (const Case& c : cases) {
      machine.registry.Clear();
      for (const App& other : apps) {
        if (&other != &app) RegisterOffice("9.0", other.name);
      }
      for (const char* version : c.withPath) RegisterOffice(version, app.name);
      for (const char* version : c.withoutPath) {
        // Adds the key with no values at all, so it has no "Path".
        machine.registry.AddKey(std::string("HKLM\\Software\\Microsoft\\Office\\") + version +
                                "\\" + app.name + "\\InstallRoot");
      }
      DiscoverApplications();
      EXPECT_EQ(GlobalSettings.*app.version, c.found) << app.name << " " << c.found;
    }
  }
}

// Fields left set before the call come back empty when the registry holds nothing.
TEST_F(DiscoveryTest, EveryCallStartsFromScratch) {
  GlobalSettings.WordVersion = "11.0";
  GlobalSettings.AcrobatVersion = "7.0";
  GlobalSettings.PelixVersion = "9.0";
  DiscoverApplications();
  EXPECT_EQ(GlobalSettings.WordVersion, "");
  EXPECT_EQ(GlobalSettings.AcrobatVersion, "");
  EXPECT_EQ(GlobalSettings.PelixVersion, "");
}

TEST_F(DiscoveryTest, AdobeInstallPathsAreCleanedBeforeTheProgramFileIsLookedFor) {
  struct Case {
    const char* installPath;
    const char* pluginDir;  // "" = not found
  };
  // Paths are unquoted, cut at the first ';', stripped of a trailing backslash and made full
  // before "\Acrobat.exe" is looked for; an empty first part, a drive or a root yields no folder,
  // whatever follows the ';'.
  const Case cases[] = {
      {"C:\\Acro\\", "C:\\Acro\\plug_ins\\VELTA"},
      {"C:\\Acro", "C:\\Acro\\plug_ins\\VELTA"},
      {"\"C:\\Acro\"", "C:\\Acro\\plug_ins\\VELTA"},
      {"\"\"C:\\Acro\\\"\";C:\\Other;more", "C:\\Acro\\plug_ins\\VELTA"},
      {"C:\\Acro;\"C:\\Other\"", "C:\\Acro\\plug_ins\\VELTA"},
      {"C:\\Missing", ""},
      {"", ""},
      {"\"\"", ""},
      {";C:\\Acro", ""},
      // Made full: relative to the current directory, "/" as "\\"; a drive or its root is no
      // folder.
      {"Acro", "C:\\Acro\\plug_ins\\VELTA"},
      {"C:/Acro/.", "C:\\Acro\\plug_ins\\VELTA"},
      {"C:\\", ""},
      {"\\", ""},
      {"C:", ""},
      {"\"C:\\\";C:\\Acro", ""},
  };
  machine.files.AddFile("C:\\Acro\\Acrobat.exe");
  machine.files.AddFile("C:\\Acrobat.exe");  // never to be found through an empty path
  for (const auto& c : cases) {
    machine.registry.Clear();
    RegisterAdobe("Adobe Acrobat", "7.0", c.installPath);
    DiscoverApplications();
    // The version is set only when the plug-in folder was found, so the two checks agree.
    EXPECT_EQ(GlobalSettings.AcrobatVersion, *c.pluginDir ? "7.0" : "") << c.installPath;
    if (*c.pluginDir) {
      EXPECT_EQ(GlobalSettings.AcrobatPluginDir, c.pluginDir) << c.installPath;
    }
  }
}

// A REG_EXPAND_SZ value is expanded from the process environment before the quotes and the
// trailing backslash are removed.
TEST_F(DiscoveryTest, AnExpandableAdobeInstallPathIsExpanded) {
  machine.processes.environment["ACRO"] = "C:\\Acro";
  machine.files.AddFile("C:\\Acro\\Acrobat.exe");
  machine.registry.SetString("HKLM\\Software\\Adobe\\Adobe Acrobat\\7.0\\InstallPath", "",
                             "\"%ACRO%\\\"", platform::kRegExpandSz);
  DiscoverApplications();
  EXPECT_EQ(GlobalSettings.AcrobatPluginDir, "C:\\Acro\\plug_ins\\VELTA");
}

// Of Acrobat and of Reader, the newest version whose program file a lookup
// sees counts: a hidden or system file is none, a read-only one is.
TEST_F(DiscoveryTest, EachAdobeReaderIsKnownByItsNewestVersionWithAVisibleProgramFile) {
  using G = GlobalSettingsRecord;
  struct Reader {
    const char* product;
    const char* programFile;
    std::string G::*version;
    std::string G::*pluginDir;
  };
  const Reader readers[] = {
      {"Adobe Acrobat", "Acrobat.exe", &G::AcrobatVersion, &G::AcrobatPluginDir},
      {"Acrobat Reader", "AcroRd32.exe", &G::ReaderVersion, &G::ReaderPluginDir},
  };
  struct Installed {
    const char* version;
    std::uint32_t attributes;
  };
  struct Case {
    std::vector<Installed> installed;
    const char* found;  // "" when none counts
  };
  // E.g. 7.0 hidden and 6.0 read-only gives "6.0": the hidden newer version is passed over for the
  // older visible one.
  const Case cases[] = {
      {{{"7.0", platform::kAttrNormal}, {"6.0", platform::kAttrArchive}}, "7.0"},
      {{{"5.0", platform::kAttrArchive}, {"6.0", platform::kAttrReadOnly}}, "6.0"},
      {{{"7.0", platform::kAttrHidden}, {"6.0", platform::kAttrReadOnly}}, "6.0"},
      {{{"7.0", platform::kAttrSystem}, {"5.0", platform::kAttrNormal}}, "5.0"},
      {{{"7.0", platform::kAttrHidden}}, ""},
  };
  for (const Reader& reader : readers) {
    for (const Case& c : cases) {
      machine.registry.Clear();
      for (const Installed& installed : c.installed) {
        // Each version gets its own folder, so the expected plug-in folder also shows which
        // version won.
        const std::string folder = std::string("C:\\") + reader.product + " " + installed.version;
        RegisterAdobe(reader.product, installed.version, folder);
        machine.files.AddFile(folder + "\\" + reader.programFile, "", installed.attributes);
      }
      DiscoverApplications();
      const std::string shown = std::string(reader.product) + " " + c.found;
      EXPECT_EQ(GlobalSettings.*reader.version, c.found) << shown;
      const std::string expectedDir =
          *c.found ? std::string("C:\\") + reader.product + " " + c.found + "\\plug_ins\\VELTA"
                   : "";
      EXPECT_EQ(GlobalSettings.*reader.pluginDir, expectedDir) << shown;
    }
  }
}

// The plug-in set-up is asked for a reader by its option even when none was
// found: an InstallPath read on the way must not pass for its folder then.
TEST_F(DiscoveryTest, AReaderNotFoundLeavesNoPluginFolder) {
  // The install paths point at folders with no program file; the "stale" values set next must both
  // end up empty.
  RegisterAdobe("Adobe Acrobat", "5.0", "C:\\Uninstalled Acrobat\\");
  RegisterAdobe("Acrobat Reader", "5.0", "C:\\Uninstalled Reader");
  GlobalSettings.AcrobatPluginDir = GlobalSettings.ReaderPluginDir = "stale";
  DiscoverApplications();
  EXPECT_EQ(GlobalSettings.AcrobatVersion, "");
  EXPECT_EQ(GlobalSettings.AcrobatPluginDir, "");
  EXPECT_EQ(GlobalSettings.ReaderVersion, "");
  EXPECT_EQ(GlobalSettings.ReaderPluginDir, "");
}

TEST_F(DiscoveryTest, TheWordProcessorIsKnownByItsNewestAppPath) {
  machine.registry.SetString("HKLM\\Software\\Meridon\\PELIX\\8.0\\APPPATH", "", "C:\\PELIX8");
  machine.registry.SetString("HKLM\\Software\\Meridon\\PELIX\\9.0\\APPPATH", "", "C:\\PELIX9");
  machine.registry.SetString("HKLM\\Software\\Meridon\\PELIX\\10.0\\APPPATH", "", "C:\\PX");
  // The newer 10.0 key does not count here: the result is "9.0".
  DiscoverApplications();
  EXPECT_EQ(GlobalSettings.PelixVersion, "9.0");
}

// GetVersionName takes kinds 1 to 6 in the table's row order and gives "" for any other kind; e.g.
// "8.0" is "97/98" for kind 1 but "97" for kind 2, and "9.0" is "2002" only for kind 6.
TEST(VersionNames, EveryKindAndVersion) {
  const char* versions[] = {"7.0", "8.0", "9.0", "10.0", "11.0", "12.0", "5.0", "13.0"};
  const char* expected[][8] = {
      {"7", "97/98", "2000", "XP", "2003", "2007", "5", "13"},  // Word
      {"7", "97", "2000", "XP", "2003", "2007", "5", "13"},     // Excel
      {"7", "97", "2000", "XP", "2003", "2007", "5", "13"},     // PowerPoint
      {"7", "8", "9", "10", "11", "12", "5", "13"},             // Acrobat
      {"7", "8", "9", "10", "11", "12", "5", "13"},             // Reader
      {"7", "8", "2002", "10", "11", "12", "5", "13"},          // word processor
  };
  for (std::int16_t kind = 1; kind <= 6; ++kind) {
    for (int v = 0; v < 8; ++v) {
      EXPECT_EQ(GetVersionName(kind, versions[v]), expected[kind - 1][v])
          << "kind " << kind << " version " << versions[v];
    }
  }
  for (const std::int16_t kind : {0, 7, -1}) EXPECT_EQ(GetVersionName(kind, "11.0"), "");
  // MakeVersionString appends ".0" to the whole number: 12 gives "12.0".
  EXPECT_EQ(MakeVersionString(12), "12.0");
  EXPECT_EQ(MakeVersionString(9), "9.0");
}

}  // namespace
