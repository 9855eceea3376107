// The program's folder, however it is written, as the folder named on the
// command line or as the recorded one: the shipped add-in lies there
// already, and is neither copied onto nor deleted.
#include <string>
#include <vector>

#include "office_test.h"

namespace {

struct ProgramFolder {
  const OfficeApp* app;
  bool install;
  // An installation still takes away what the copy would have: a copy in
  // the machine-wide folder and another product version's add-in.
  const char* staleCopy = nullptr;
  const char* otherVersion = nullptr;
};

void PrintTo(const ProgramFolder& row, std::ostream* out) {
  *out << row.app->name << (row.install ? " installation" : " removal");
}

constexpr const char* kOtherVersions = "[Addin]\nVELTA70=OLD70W,OLD70X,OLD70P\n";

const ProgramFolder kRows[] = {
    {&kWordApp, true, "C:\\Program Files\\Microsoft Office\\OFFICE11\\Startup\\VELTA130.dot",
     "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Word\\Startup\\OLD70W.DOT"},
    {&kExcelApp, true, "C:\\Program Files\\Microsoft Office\\OFFICE11\\XLStart\\VELTA130.xla",
     "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Excel\\XLStart\\OLD70X.XLA"},
    {&kPowerPointApp, true},
    {&kWordApp, false},
    {&kExcelApp, false},
    {&kPowerPointApp, false},
};

class ProgramFolderTest : public OfficeTest, public ::testing::WithParamInterface<ProgramFolder> {
 protected:
  // What an installation into the program's folder left: its record and the
  // application's list or registration naming the shipped add-in.
  void InstalledThere(const OfficeApp& app, const std::string& recorded) {
    SetRecord(app, recorded);
    const std::string shipped = Shipped(app);
    if (&app == &kPowerPointApp) {
      machine.registry.SetString(kPowerPointRegistration, "Path", shipped);
      machine.registry.SetDword(kPowerPointRegistration, "AutoLoad", 0xFFFFFFFF);
    } else {
      machine.automation.apps[std::string(app.name) + ".Application"].addIns = {
          {app.file, true, shipped}};
    }
  }
  // The application knows the add-in once, by any name of the shipped file.
  bool ListsTheShippedAddinOnce(const OfficeApp& app) {
    const std::vector<std::string> listed = AddinLists();
    return listed.size() == 1 && machine.files.SameFile(listed[0], Shipped(app));
  }
};

TEST_P(ProgramFolderTest, KeepsTheShippedAddin) {
  const OfficeApp& app = *GetParam().app;
  for (const std::string& folder : ProgramFolderSpellings()) {
    SCOPED_TRACE(folder);
    std::string message;
    if (GetParam().install) {
      Unattended(app, folder);
      WriteVida(kOtherVersions);
      machine.messageBoxes.answers = {platform::kIdYes};
      for (const char* left : {GetParam().staleCopy, GetParam().otherVersion}) {
        if (left) machine.files.AddFile(left, "left by an earlier installation");
      }
      ASSERT_EQ(Setup(app, true, message), 0) << message;
      EXPECT_TRUE(IsShippedIntact(app));
      for (const char* left : {GetParam().staleCopy, GetParam().otherVersion}) {
        EXPECT_TRUE(!left || !machine.files.Exists(left)) << left;
      }
      EXPECT_TRUE(ListsTheShippedAddinOnce(app));
      ASSERT_TRUE(Record(app));
      EXPECT_TRUE(machine.files.SameFile(*Record(app), kProgramFolder)) << *Record(app);
      ASSERT_EQ(Setup(app, true, message), 0)
          << "the next run finds it recorded there: " << message;
      EXPECT_TRUE(IsShippedIntact(app));
      EXPECT_TRUE(ListsTheShippedAddinOnce(app));
    } else {
      Unattended(app);
      InstalledThere(app, folder);
      ASSERT_EQ(Setup(app, false, message), 0) << message;
      EXPECT_TRUE(IsShippedIntact(app));
      EXPECT_EQ(Record(app), std::nullopt);
      EXPECT_TRUE(AddinLists().empty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, ProgramFolderTest, ::testing::ValuesIn(kRows), [](const auto& info) {
  return std::string(info.param.app->name) + (info.param.install ? "AsTarget" : "AsRecord");
});

}  // namespace
