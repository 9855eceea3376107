// Office 97 is refused by each application's set-up, either way and in
// either language, before anything is read or changed.
#include <string>

#include "office_test.h"

namespace {

// One refusal case: the application, whether it is an installation or a removal, and the exact
// message expected in English and in Japanese. Both texts are compared whole, so each character,
// the \r\n included, must match what the set-up returns.
struct TooOld {
  const OfficeApp* app;
  bool install;
  const char* english;
  const char* japanese;
};

// Names a row by application and direction, such as "Excel removal", so a failing case reads
// plainly in test output.
void PrintTo(const TooOld& row, std::ostream* out) {
  *out << row.app->name << (row.install ? " installation" : " removal");
}

// Six rows: each of the three applications, once for installation and once for removal.
const TooOld kTooOld[] = {
    {&kWordApp, true,
     "Word2000 or later is necessary to use the VELTA/Word Translation.\r\n"
     "Please check the version of your Word.",
     "VELTA/Word 連携翻訳を使用するには、Word2000 以降が必要です。\r\n"
     "お使いの Word のﾊﾞｰｼﾞｮﾝを確認してください。"},
    {&kWordApp, false,
     "When you are not using Word2000 or later, the VELTA/Word Translation cannot be "
     "uninstalled. \r\nPlease check the version of your Word.",
     "Word2000 以降を使用していない場合は、VELTA/Word 連携翻訳のｱﾝｲﾝｽﾄｰﾙは行えません。\r\n"
     "お使いの Word のﾊﾞｰｼﾞｮﾝを確認してください。"},
    {&kExcelApp, true,
     "Excel2000 or later is necessary to use the VELTA/Excel Translation.\r\n"
     "Please check the version of your Excel.",
     "VELTA/Excel 連携翻訳を使用するには、Excel2000 以降が必要です。\r\n"
     "お使いの Excel のﾊﾞｰｼﾞｮﾝを確認してください。"},
    {&kExcelApp, false,
     "When you are not using Excel2000 or later, the VELTA/Excel Translation cannot be "
     "uninstalled.\r\nPlease check the version of your Excel.",
     "Excel2000 以降を使用していない場合は、VELTA/Excel 連携翻訳のｱﾝｲﾝｽﾄｰﾙは行えません。\r\n"
     "お使いの Excel のﾊﾞｰｼﾞｮﾝを確認してください。"},
    {&kPowerPointApp, true,
     "PowerPoint2000 or later is necessary to use the VELTA/PowerPoint Translation.\r\n"
     "Please check the version of your PowerPoint.",
     "VELTA/PowerPoint 連携翻訳を使用するには、PowerPoint2000 以降が必要です。\r\n"
     "お使いの PowerPoint のﾊﾞｰｼﾞｮﾝを確認してください。"},
    {&kPowerPointApp, false,
     "When you are not using PowerPoint2000 or later, the VELTA/PowerPoint Translation cannot be "
     "uninstalled.\r\nPlease check the version of your PowerPoint.",
     "PowerPoint2000 以降を使用していない場合は、VELTA/PowerPoint 連携のｱﾝｲﾝｽﾄｰﾙは行えません。\r\n"
     "お使いの PowerPoint のﾊﾞｰｼﾞｮﾝを確認してください。"},
};

// Unattended, with what an earlier installation of each application left:
// its add-in in the user's folder and in a recorded folder of its own, the
// record, and the application's list or registration naming the copy.
class OfficeTooOldTest : public OfficeTest, public ::testing::WithParamInterface<TooOld> {
 protected:
  // Every application gets its leftovers, not only the row's. A refusal that touched another
  // application's files, record or registration therefore also shows up in the snapshot
  // comparison.
  OfficeTooOldTest() {
    for (const OfficeApp* app : {&kWordApp, &kExcelApp, &kPowerPointApp}) {
      // D:\New is made below, so the folder named for the unattended run exists and is not itself
      // a reason to refuse.
      Unattended(*app, "D:\\New");
      SetRecord(*app, "D:\\Old");
      machine.files.AddFile(std::string("D:\\Old\\") + app->file, "placed earlier");
    }
    machine.files.AddFolder("D:\\New");
    // The user's Startup and XLStart copies are also in place for a removal to find.
    machine.files.AddFile(std::string(kUserStartup) + "\\VELTA130.dot", "placed earlier");
    machine.files.AddFile(std::string(kUserXlStart) + "\\VELTA130.xla", "placed earlier");
    machine.automation.apps["Word.Application"].addIns = {
        {"VELTA130.dot", true, "D:\\Old\\VELTA130.dot"}};
    machine.automation.apps["Excel.Application"].addIns = {
        {"VELTA130.xla", true, "D:\\Old\\VELTA130.xla"}};
    // PowerPoint's registration points at the old copy, with AutoLoad set to 0xFFFFFFFF as an
    // installation leaves it.
    machine.registry.SetString(kPowerPointRegistration, "Path", "D:\\Old\\VELTA130.ppa");
    machine.registry.SetDword(kPowerPointRegistration, "AutoLoad", 0xFFFFFFFF);
  }
};

TEST_P(OfficeTooOldTest, IsRefusedBeforeAnythingIsReadOrChanged) {
  const TooOld& row = GetParam();
  // Only the row's application is set to "8.0"; the others keep "11.0" from OfficeTest.
  GlobalSettings.*row.app->version = "8.0";
  // The snapshots are taken once, before both languages run, and compared after the loop, so
  // neither run may change a file or a key.
  const auto files = machine.files.Snapshot();
  const auto registry = machine.registry.Snapshot();
  for (const bool japanese : {false, true}) {
    GlobalSettings.Lang = japanese ? "JPN" : "ENG";
    // The opening and fault logs are cleared on each pass, so the checks below cover that
    // language's run alone.
    machine.registry.openings.clear();
    machine.faults.ClearRecord();
    std::string message;
    EXPECT_EQ(Setup(*row.app, row.install, message), -1);
    EXPECT_EQ(message, japanese ? row.japanese : row.english);
    // Stricter than the snapshot check: no key may even be opened for reading.
    EXPECT_TRUE(machine.registry.openings.empty()) << "the registry was read";
    EXPECT_TRUE(machine.faults.ArgumentsOf(fakes::Operation::FilesFindEntry).empty())
        << "a file was looked for";
  }
  EXPECT_EQ(machine.files.Snapshot(), files);
  EXPECT_EQ(machine.registry.Snapshot(), registry);
  // Neither Word nor Excel may be started through automation to read its add-in list.
  EXPECT_EQ(machine.automation.apps["Word.Application"].starts, 0);
  EXPECT_EQ(machine.automation.apps["Excel.Application"].starts, 0);
}

// Test names such as "WordInstallation" or "PowerPointRemoval".
INSTANTIATE_TEST_SUITE_P(Rows, OfficeTooOldTest, ::testing::ValuesIn(kTooOld),
                         [](const auto& info) {
                           return std::string(info.param.app->name) +
                                  (info.param.install ? "Installation" : "Removal");
                         });

}  // namespace
