// Every file the program puts in place, each by its own application's
// operation: the copy is whole or not there, never torn, and the next run
// can replace and remove it whatever the shipped file's attributes.
#include <gtest/gtest.h>

#include <string>

#include "excel/excel_setup.h"
#include "machine_test.h"
#include "platform/files.h"
#include "plugins/plugin_setup.h"
#include "powerpoint/powerpoint_setup.h"
#include "word/word_setup.h"

namespace {

constexpr const char* kProfile = "C:\\Documents and Settings\\user\\Application Data\\Microsoft";
constexpr const char* kOffice = "C:\\Program Files\\Microsoft Office\\OFFICE11\\";
constexpr const char* kAdobe = "C:\\Program Files\\Adobe\\Acrobat 7.0";
constexpr const char* kOwnFolder = "D:\\Addins";
constexpr const char* kProductKey = "HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0";
constexpr const char* kSystemInfo = "HKLM\\SOFTWARE\\Meridon\\VELTA\\V13.0\\SYSTEM INFO";
constexpr const char* kEarlierText = "placed by an earlier run";

struct PlacedFile {
  const char* name;    // as shipped beside the program
  const char* folder;  // where it is put
  // Sets the operation up or takes the coordination away; true when done.
  bool (*setUp)(bool install);
};

bool Succeeded(std::int16_t code) { return code == 0; }

const PlacedFile kPlacedFiles[] = {
    {"VELTA130.dot", "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Word\\Startup",
     [](bool install) {
       std::string message;
       return Succeeded(WordSetup(install, message));
     }},
    {"VELTA130.xla",
     "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Excel\\XLStart",
     [](bool install) {
       std::string message;
       return Succeeded(ExcelSetup(install, message));
     }},
    // PowerPoint takes a copy only in a folder of its own, unattended.
    {"VELTA130.ppa", kOwnFolder,
     [](bool install) {
       std::string message;
       GlobalSettings.CmdLineMode = true;
       GlobalSettings.PowerPointInstallInfo = install ? kOwnFolder : "";
       return Succeeded(PowerPointSetup(install, message));
     }},
    {"VELACRO.API", "C:\\Program Files\\Adobe\\Acrobat 7.0\\Reader\\plug_ins\\VELTA",
     [](bool install) {
       std::string message;
       return InstallReaderPlugin(install, message);
     }},
    {"VelAcroF.api", "C:\\Program Files\\Adobe\\Acrobat 7.0\\Acrobat\\plug_ins\\VELTA",
     [](bool install) {
       std::string message;
       return InstallAcrobatPlugin(install, message);
     }},
};

void PrintTo(const PlacedFile& file, std::ostream* out) { *out << file.name; }

// Word, Excel and PowerPoint 2003, Acrobat and Reader 7 with their plug-in
// folders, every shipped file beside the program.
class PlacedFileTest : public MachineTest, public testing::WithParamInterface<PlacedFile> {
 protected:
  PlacedFileTest() {
    InstallProduct();
    Settings();
    for (const char* app : {"Word", "Excel", "PowerPoint"}) {
      machine.registry.SetString(
          std::string("HKLM\\Software\\Microsoft\\Office\\11.0\\") + app + "\\InstallRoot", "Path",
          kOffice);
    }
    machine.registry.AddKey("HKCU\\Software\\Microsoft\\Office\\11.0\\PowerPoint");
    machine.registry.AddKey(kProductKey);
    machine.registry.SetDword(kSystemInfo, "PRODUCT TYPE", 0x800001);
    machine.registry.SetDword(kSystemInfo, "INSTALLED PLUGINS", 0x1);
    machine.registry.userIsAdministrator = true;
    machine.automation.apps["Word.Application"];
    machine.automation.apps["Excel.Application"].addInManager =
        "HKCU\\Software\\Microsoft\\Office\\11.0\\Excel\\Add-in Manager";
    machine.files.AddFolder(std::string(kProfile) + "\\Word\\Startup");
    machine.files.AddFolder(std::string(kProfile) + "\\Excel\\XLStart");
    machine.files.AddFolder(std::string(kAdobe) + "\\Acrobat\\plug_ins");
    machine.files.AddFolder(std::string(kAdobe) + "\\Reader\\plug_ins");
    machine.files.AddFolder(kOwnFolder);
  }

  // What start-up finds on this machine.
  static void Settings() {
    auto& s = GlobalSettings;
    s.WordVersion = s.ExcelVersion = s.PowerPointVersion = "11.0";
    s.AcrobatVersion = s.ReaderVersion = "7.0";
    s.AcrobatPluginDir = std::string(kAdobe) + "\\Acrobat\\plug_ins\\VELTA";
    s.ReaderPluginDir = std::string(kAdobe) + "\\Reader\\plug_ins\\VELTA";
  }

  std::string Shipped() const { return std::string(kProgramFolder) + "\\" + GetParam().name; }
  std::string Placed() const { return std::string(GetParam().folder) + "\\" + GetParam().name; }
  void Ship(std::uint32_t attributes = platform::kAttrArchive) {
    machine.files.AddFile(Shipped(), std::string(GetParam().name) + " as shipped", attributes);
  }
  bool SetUp(bool install) {
    ClearLastError();
    return GetParam().setUp(install);
  }
  // Anything in the folder named as a temporary copy.
  bool HoldsACopyUnderWay() {
    const auto found = machine.files.Enumerate(std::string(GetParam().folder) + "\\*" +
                                               platform::kTemporaryCopyEnding);
    return static_cast<bool>(found);
  }
};

// A copy keeps its source's attributes but read-only: a read-only placed
// file could be replaced by no later installation, deleted by no removal.
TEST_P(PlacedFileTest, LandsWritableFromAReadOnlyShippedFileAndGoesAgain) {
  Ship(platform::kAttrReadOnly);
  ASSERT_TRUE(SetUp(true)) << LastError().description;
  ASSERT_TRUE(machine.files.IsFile(Placed()));
  EXPECT_EQ(*machine.files.Attributes(Placed()) & platform::kAttrReadOnly, 0u);
  EXPECT_EQ(machine.files.Content(Placed()), std::string(GetParam().name) + " as shipped");
  EXPECT_EQ(*machine.files.Attributes(Shipped()) & platform::kAttrReadOnly, platform::kAttrReadOnly)
      << "the shipped file stays as shipped";

  EXPECT_TRUE(SetUp(true)) << "installed again: " << LastError().description;
  EXPECT_TRUE(SetUp(false)) << "removed: " << LastError().description;
  EXPECT_FALSE(machine.files.Exists(Placed()));
}

// The power goes half-way through the copy: the file in place is the old
// one, whole; the next run takes away the half copy and puts the new one in.
TEST_P(PlacedFileTest, ACopyCutOffHalfWayLeavesTheOldFileWholeAndTheNextRunMends) {
  Ship();
  machine.files.AddFile(Placed(), kEarlierText);
  const std::size_t half = std::string(GetParam().name).size() / 2 + 5;
  machine.files.CutNextCopyAfter(half, true);
  static_cast<void>(SetUp(true));
  EXPECT_EQ(machine.files.Content(Placed()), kEarlierText);
  EXPECT_TRUE(HoldsACopyUnderWay()) << "the stopped run left its half copy";

  Restart();
  Settings();
  ASSERT_TRUE(SetUp(true)) << LastError().description;
  EXPECT_EQ(machine.files.Content(Placed()), std::string(GetParam().name) + " as shipped");
  EXPECT_FALSE(HoldsACopyUnderWay());
}

// A write that fails (the disk is full) fails the installation; the copy
// goes, the old file stays whole.
TEST_P(PlacedFileTest, AWriteThatFailsLeavesTheOldFileWholeAndNoCopy) {
  Ship();
  machine.files.AddFile(Placed(), kEarlierText);
  machine.files.CutNextCopyAfter(3);
  EXPECT_FALSE(SetUp(true));
  EXPECT_EQ(machine.files.Content(Placed()), kEarlierText);
  EXPECT_FALSE(HoldsACopyUnderWay());
}

INSTANTIATE_TEST_SUITE_P(EveryPlacedFile, PlacedFileTest, testing::ValuesIn(kPlacedFiles),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           name[name.find('.')] = '_';
                           return name;
                         });

}  // namespace
