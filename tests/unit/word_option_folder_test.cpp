// Word's option Startup folder may name the program's folder, however it
// is written: the shipped template lies there already, and no
// installation, removal or sweep of the profiles deletes it or copies onto it.
#include <string>

#include "word/word_install.h"
#include "word/word_profiles.h"
#include "word/word_uninstall.h"
#include "word_test.h"

namespace {

struct Way {
  const char* name;
  void (*arrange)(fakes::FakeMachine&, GlobalSettingsRecord&);
  bool (*act)(std::string& message);
  const char* placed;  // where the template goes instead, or nullptr
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

void Nothing(fakes::FakeMachine&, GlobalSettingsRecord&) {}

// Unattended, into or out of a folder of its own: the stale copy in the
// Startup folder is cleared on the way.
void UnattendedWithOwnFolder(fakes::FakeMachine& m, GlobalSettingsRecord& s) {
  s.CmdLineMode = true;
  s.WordInstallInfo = "D:\\Addins";
  m.registry.AddKey(WordTest::kProductKey);
  m.registry.SetString(WordTest::kRecordKey, "MS-Word", "D:\\Addins");
  m.files.AddFolder("D:\\Addins");
}

const Way kWays[] = {
    {"InstallationFromTheDialog", Nothing, InstallWordAddin, nullptr},
    {"UnattendedInstallation", UnattendedWithOwnFolder, InstallWordAddin,
     "D:\\Addins\\VELTA130.dot"},
    {"RemovalFromTheDialog", Nothing, UninstallWordAddin, nullptr},
    {"UnattendedRemoval", UnattendedWithOwnFolder, UninstallWordAddin, nullptr},
    {"SweepOfEveryProfile", Nothing,
     [](std::string&) { return !RemoveWordAddinFromAllProfiles().has_value(); }, nullptr},
};

class WordOptionFolderTest : public WordTest, public ::testing::WithParamInterface<Way> {};

TEST_P(WordOptionFolderTest, ThatIsTheProgramFolderKeepsTheShippedTemplate) {
  const std::string folder = kProgramFolder;
  for (const std::string& option : {folder, folder + "\\.", folder + "\\..\\LinkPrep",
                                    std::string("C:/Program Files/Meridon/LinkPrep/"),
                                    machine.files.ShortPath(folder), folder + "."}) {
    SCOPED_TRACE(option);
    SetOptionFolder(option);
    GetParam().arrange(machine, GlobalSettings);
    std::string message;
    EXPECT_TRUE(GetParam().act(message)) << message;
    EXPECT_TRUE(IsTemplate(kShipped));
    EXPECT_EQ(machine.files.Attributes(kShipped), platform::kAttrArchive);
    if (GetParam().placed) {
      EXPECT_TRUE(IsTemplate(GetParam().placed));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, WordOptionFolderTest, ::testing::ValuesIn(kWays),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
