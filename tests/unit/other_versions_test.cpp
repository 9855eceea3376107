#include "office/other_versions.h"

#include "machine_test.h"

namespace {

class OtherVersionPlacesTest : public MachineTest {};

// A key too short to carry a version has no folder, rather than one read
// from outside the key.
TEST_F(OtherVersionPlacesTest, VersionFoldersOfKeys) {
  const std::pair<const char*, const char*> cases[] = {
      {"VELTA70", "7.0"}, {"VELTA120", "12.0"}, {"VELTAM20", "2.0"}, {"XYZAB90", "9.0"},
      {"VELTA5", ""},     {"VELTA", ""},        {"VELTAM2", ""},     {"", ""},
  };
  for (const auto& [key, folder] : cases) EXPECT_EQ(VersionFolderOf(key), folder) << key;
}

TEST_F(OtherVersionPlacesTest, CopiesBelowTheApplicationData) {
  machine.shellFolders.appData = "C:\\Users\\u1\\AppData\\Roaming\\";
  EXPECT_EQ(ProductDataCopy("B70.XLA", "7.0"),
            "C:\\Users\\u1\\AppData\\Roaming\\Meridon\\VELTA\\7.0\\B70.XLA");
  EXPECT_EQ(ProductDataCopy("VELTAM20.PPA", "2.0"),
            "C:\\Users\\u1\\AppData\\Roaming\\Meridon\\RIVIREVE\\2.0\\VELTAM20.PPA");
  EXPECT_EQ(ProductDataCopy("B.XLA", ""), std::nullopt);
  // A key of the settings file may hold separators; its folder leads nowhere else.
  for (const char* key : {"VELTA..\\..\\..\\Adobe\\Acrobat 70", "VELTA\\..\\..\\x70",
                          "VELTA/../x70", "VELTAC:\\x70"}) {
    EXPECT_EQ(ProductDataCopy("B.XLA", VersionFolderOf(key)), std::nullopt) << key;
  }
  machine.shellFolders.appData = "";
  EXPECT_EQ(ProductDataCopy("B70.XLA", "7.0"), std::nullopt);
}

}  // namespace
