#include "coordination/discovery.h"

#include "core/versions.h"
#include "machine_test.h"

namespace {

class DiscoveryTest : public MachineTest {
 protected:
  void RegisterOffice(const std::string& version, const std::string& app) {
    machine.registry.SetString(
        "HKLM\\Software\\Microsoft\\Office\\" + version + "\\" + app + "\\InstallRoot", "Path",
        "C:\\Program Files\\Microsoft Office\\OFFICE11\\");
  }
  void RegisterAdobe(const std::string& product, const std::string& version,
                     const std::string& installPath) {
    machine.registry.SetString(
        "HKLM\\Software\\Adobe\\" + product + "\\" + version + "\\InstallPath", "", installPath);
  }
};

TEST_F(DiscoveryTest, TheNewestOfficeVersionWinsAndOffice97CountsAsAbsent) {
  RegisterOffice("12.0", "Word");
  RegisterOffice("11.0", "Word");
  RegisterOffice("9.0", "Excel");
  RegisterOffice("10.0", "Excel");
  RegisterOffice("8.0", "PowerPoint");
  machine.registry.AddKey("HKLM\\Software\\Microsoft\\Office\\11.0\\PowerPoint\\InstallRoot");
  DiscoverApplications();
  EXPECT_EQ(GlobalSettings.WordVersion, "12.0");
  EXPECT_EQ(GlobalSettings.ExcelVersion, "10.0");
  EXPECT_EQ(GlobalSettings.PowerPointVersion, "") << "an 8.0 entry, and a key without Path";
}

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
    EXPECT_EQ(GlobalSettings.AcrobatVersion, *c.pluginDir ? "7.0" : "") << c.installPath;
    if (*c.pluginDir) {
      EXPECT_EQ(GlobalSettings.AcrobatPluginDir, c.pluginDir) << c.installPath;
    }
  }
}

TEST_F(DiscoveryTest, AnExpandableAdobeInstallPathIsExpanded) {
  machine.processes.environment["ACRO"] = "C:\\Acro";
  machine.files.AddFile("C:\\Acro\\Acrobat.exe");
  machine.registry.SetString("HKLM\\Software\\Adobe\\Adobe Acrobat\\7.0\\InstallPath", "",
                             "\"%ACRO%\\\"", platform::kRegExpandSz);
  DiscoverApplications();
  EXPECT_EQ(GlobalSettings.AcrobatPluginDir, "C:\\Acro\\plug_ins\\VELTA");
}

TEST_F(DiscoveryTest, AnAdobeVersionCountsOnlyWithAVisibleProgramFile) {
  RegisterAdobe("Adobe Acrobat", "7.0", "C:\\Acro7\\");
  RegisterAdobe("Adobe Acrobat", "6.0", "C:\\Acro6\\");
  RegisterAdobe("Acrobat Reader", "7.0", "C:\\Reader7\\");
  RegisterAdobe("Acrobat Reader", "5.0", "C:\\Reader5\\");
  machine.files.AddFile("C:\\Acro7\\Acrobat.exe", "", platform::kAttrHidden);
  machine.files.AddFile("C:\\Acro6\\Acrobat.exe", "", platform::kAttrReadOnly);
  machine.files.AddFile("C:\\Reader7\\AcroRd32.exe", "", platform::kAttrSystem);
  machine.files.AddFile("C:\\Reader5\\AcroRd32.exe", "", platform::kAttrNormal);
  DiscoverApplications();
  EXPECT_EQ(GlobalSettings.AcrobatVersion, "6.0");
  EXPECT_EQ(GlobalSettings.AcrobatPluginDir, "C:\\Acro6\\plug_ins\\VELTA");
  EXPECT_EQ(GlobalSettings.ReaderVersion, "5.0");
  EXPECT_EQ(GlobalSettings.ReaderPluginDir, "C:\\Reader5\\plug_ins\\VELTA");
}

// The plug-in set-up is asked for a reader by its option even when none was
// found: an InstallPath read on the way must not pass for its folder then.
TEST_F(DiscoveryTest, AReaderNotFoundLeavesNoPluginFolder) {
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
  DiscoverApplications();
  EXPECT_EQ(GlobalSettings.PelixVersion, "9.0");
}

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
  EXPECT_EQ(MakeVersionString(12), "12.0");
  EXPECT_EQ(MakeVersionString(9), "9.0");
}

}  // namespace
