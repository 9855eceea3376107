// A folder the user may not list, or a key that did not open, hides the
// product's add-in from a look-up. That is no proof that it is gone: each
// removal tries all the same, and says so when the delete is refused.
#include <string>

#include "office_test.h"
#include "word/word_profiles.h"

namespace {

using Machine = fakes::FakeMachine;
using Settings = GlobalSettingsRecord;

// Copies of OfficeTest's folders for use in the table's initializers below.
const std::string kStartup = OfficeTest::kUserStartup;
const std::string kXlStart = OfficeTest::kUserXlStart;
// A second user's Word template. Only the removal that walks every profile looks for it.
const std::string kAlicesTemplate =
    "C:\\Documents and Settings\\alice\\Application Data\\Microsoft\\Word\\Startup\\VELTA130.dot";
// A PowerPoint add-in kept in a folder of its own. That folder is recorded under the record key,
// and the refusal message names it instead of a startup folder.
const std::string kOwnCopy = "D:\\Own\\VELTA130.ppa";

struct Hidden {
  const char* name;
  void (*arrange)(Machine&, Settings&);  // the coordination in place
  std::string file;                      // the add-in whose look-up fails
  const char* key;                       // a registration whose first look-up fails too, or nullptr
  bool (*remove)(std::string& message);
  std::string refused;  // the message when the delete is refused; "": the removal tells nobody
};

// gtest prints a failing row by its name through this, instead of dumping its bytes.
void PrintTo(const Hidden& row, std::ostream* out) { *out << row.name; }

// Calls a setup function with install false, so it removes. A return of 0 counts as success, and
// message receives any text meant for the user.
bool RemoveWith(std::int16_t (*setup)(bool&, std::string&), std::string& message) {
  bool install = false;
  return setup(install, message) == 0;
}

// Each row puts one coordination in place, names the file whose look-up will fail, and gives the
// removal to run and the message expected when the delete is refused.
const Hidden kHidden[] = {
    {"WordFromTheDialog",
     [](Machine& m, Settings&) { m.files.AddFile(kStartup + "\\VELTA130.dot", "placed"); },
     kStartup + "\\VELTA130.dot", nullptr,
     [](std::string& message) { return RemoveWith(WordSetup, message); },
     "VELTA/Word Translation cannot be uninstalled because you do not have write privileges\r\n"
     "to the following folders.\r\n"
     "Please ask your system administrator to set the write privilege,\r\n"
     "or re-login using the User ID of an Administrator or Power user, then reinstall.\r\n"
     "  Folder: " +
         kStartup},
    {"ExcelFromTheDialog",
     [](Machine& m, Settings&) { m.files.AddFile(kXlStart + "\\VELTA130.xla", "placed"); },
     kXlStart + "\\VELTA130.xla", nullptr,
     [](std::string& message) { return RemoveWith(ExcelSetup, message); },
     "VELTA/Excel Translation cannot be uninstalled because you do not have write privileges "
     "\r\n to the following folders. \r\n"
     "Please ask your system administrator to set the write privilege,\r\n"
     "or re-login using the User ID of an Administrator or Power user, then reinstall.\r\n"
     "  Folder: " +
         kXlStart},
    {"PowerPointUnattended",
     [](Machine& m, Settings& s) {
       s.CmdLineMode = true;
       m.registry.SetString(OfficeTest::kRecordKey, "MS-PowerPoint", "D:\\Own");
       m.files.AddFile(kOwnCopy, "placed");
       m.registry.SetString(OfficeTest::kPowerPointRegistration, "Path", kOwnCopy);
       // The registration key is opened during removal and must be gone afterwards.
       m.registry.SetDword(OfficeTest::kPowerPointRegistration, "AutoLoad", 0xFFFFFFFF);
     },
     kOwnCopy, OfficeTest::kPowerPointRegistration,
     [](std::string& message) { return RemoveWith(PowerPointSetup, message); },
     "VELTA/PowerPoint Translation cannot be uninstalled because you do not have write "
     "privileges \r\n to the following folders. \r\n"
     "Please ask your system administrator to set the write privilege,\r\n"
     "or re-login using the User ID of an Administrator or Power user, then reinstall.\r\n"
     "  Folder: D:\\Own"},
    {"WordFromEveryProfile",
     [](Machine& m, Settings&) {
       m.files.AddFile(kStartup + "\\VELTA130.dot", "placed");
       m.files.AddFile(kAlicesTemplate, "placed");
     },
     kAlicesTemplate, nullptr,
     [](std::string&) { return !RemoveWordAddinFromAllProfiles().has_value(); }, ""},
};

class HiddenFromALookUpTest : public OfficeTest, public ::testing::WithParamInterface<Hidden> {};

TEST_P(HiddenFromALookUpTest, IsRemovedAllTheSame) {
  const Hidden& row = GetParam();
  row.arrange(machine, GlobalSettings);
  // Only the row's own file fails to be found, so the look-up misses it while it is still on disk.
  machine.faults.FailWhen(fakes::Operation::FilesFindEntry,
                          [&](const std::string& path) { return path == row.file; });
  // First phase: the delete is refused with access denied. The removal must fail, give the exact
  // message and leave the file in place. Then only the delete fault is cleared, and the look-up
  // fault stays for the second phase.
  if (!row.refused.empty()) {
    machine.faults.FailWithCode(fakes::Operation::FilesDeleteFile, fakes::kErrorAccessDenied);
    std::string message;
    EXPECT_FALSE(row.remove(message));
    EXPECT_EQ(message, row.refused);
    EXPECT_EQ(machine.files.Read(row.file), "placed");
    machine.faults.Clear(fakes::Operation::FilesDeleteFile);
  }
  int keyLooks = 0;
  if (row.key) {
    const std::string key = row.key;
    // Only the first open of the key fails, matched with letter case folded; keyLooks counts every
    // open of it. The key is copied into the lambda because the fault outlives this block, while
    // keyLooks lives until the test ends.
    machine.faults.FailWhen(fakes::Operation::RegistryOpenKey, [&, key](const std::string& path) {
      return fakes::Folded(path) == fakes::Folded(key) && keyLooks++ == 0;
    });
  }
  std::string message;
  // Second phase, with the look-up faults still in place: the removal must succeed and the file
  // must be gone.
  EXPECT_TRUE(row.remove(message)) << message;
  EXPECT_FALSE(machine.files.Exists(row.file));
  if (row.key) {
    // A count above zero shows the removal opened the registration at least once, and the failed
    // first open did not stop it.
    EXPECT_GT(keyLooks, 0) << "the registration was looked for";
    EXPECT_FALSE(machine.registry.HasKey(row.key));
  }
}

// Each instance is named after its row.
INSTANTIATE_TEST_SUITE_P(Rows, HiddenFromALookUpTest, ::testing::ValuesIn(kHidden),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
