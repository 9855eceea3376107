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
};

void PrintTo(const ProgramFolder& row, std::ostream* out) {
  *out << row.app->name << (row.install ? " installation" : " removal");
}

const ProgramFolder kRows[] = {
    {&kWordApp, true},  {&kExcelApp, true},  {&kPowerPointApp, true},
    {&kWordApp, false}, {&kExcelApp, false}, {&kPowerPointApp, false},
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
      ASSERT_EQ(Setup(app, true, message), 0) << message;
      EXPECT_TRUE(IsShippedIntact(app));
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
