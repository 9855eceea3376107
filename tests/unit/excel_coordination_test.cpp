/*
 * Exercises the Excel add-in row end to end on the fake machine: ExcelSetup called directly, the
 * linked-state survey, the running-products guard, the setup dialog and the command line. Each
 * test starts from ExcelRowTest's constructor, which installs the product and selects the Excel
 * component. The test then places files, marks automation servers as running or writes records,
 * runs one entry point, and checks the add-in file, the stored record and every message box shown.
 * Tests that call Restart() set the Excel version again before the next run, and for the dialog
 * also the component flag and the title.
 */
#include <string>
#include <vector>

#include "coordination/running_guard.h"
#include "coordination/survey.h"
#include "excel/excel_setup.h"
#include "excel_test.h"
#include "ui/command_line.h"
#include "ui/frm_setup.h"

// Excel as the dialog, the command line, the survey and the guard reach it:
// through its row.
namespace {

// Help file the fixture puts in App.HelpFile; the install-failure box is expected to carry this
// exact value back.
constexpr const char* kHelp = "C:\\VELTA\\velta13.chm>main";
// Exact text that ExcelSetup returns and the dialog shows while an Excel automation server is
// running; the trailing space is part of the expected string.
const std::string kRunningEnglish =
    "Unable to setup VELTA/Excel Application Translation because Excel is running.\r\n"
    "Exit Excel and set up VELTA/Excel Application Translation again. ";

class ExcelRowTest : public ExcelTest {
 protected:
  // Every test begins with the product installed and the Excel component selected, so the row is
  // offered; failure boxes are compared against the title and help file set here.
  ExcelRowTest() {
    InstallProduct();
    GlobalSettings.ExcelComponent = true;
    App.HelpFile = kHelp;
    App.Title = "Setup Application Translation";
  }
  // Touches the setup form's window before running the command line, so the form already exists
  // when ExecCommandLine reaches it.
  void Exec(std::vector<std::string> words) {
    frmSetup().hWnd();
    ExecCommandLine(words);
  }
  // Surveys first so the checkbox reflects whether the add-in is already linked, then runs with no
  // option, which the assertion expects to open the form.
  void StartDialog() {
    SurveyLinkedState();
    Exec({"", ""});
    ASSERT_TRUE(machine.formHost.FormVisible());
  }
  const std::vector<fakes::FakeMessageBoxes::Box>& Boxes() { return machine.messageBoxes.shown; }
};

// Walks ExcelSetup's return codes: -3 while an Excel.Application server is registered as running,
// with no file written; 0 for both install and removal once it has gone; -1 once the version
// setting is "8.0".
TEST_F(ExcelRowTest, ExcelSetupRefusesWhileExcelRunsAndReportsItsOutcome) {
  machine.automation.running.insert("Excel.Application.11");
  std::string message;
  bool install = true;
  EXPECT_EQ(ExcelSetup(install, message), -3);
  EXPECT_EQ(message, kRunningEnglish);
  EXPECT_FALSE(machine.files.Exists(kUserAddin));
  machine.automation.running.clear();
  EXPECT_EQ(ExcelSetup(install, message), 0);
  EXPECT_TRUE(IsAddin(kUserAddin));
  install = false;
  EXPECT_EQ(ExcelSetup(install, message), 0);
  EXPECT_FALSE(machine.files.Exists(kUserAddin));
  GlobalSettings.ExcelVersion = "8.0";
  EXPECT_EQ(ExcelSetup(install, message), -1);
}

// InstType and the presence of application data decide which XLStart folders count. A hidden file
// is not seen but a read-only one is. With InstType 1 a copy in the user folder leaves the flag
// false.
TEST_F(ExcelRowTest, TheSurveyFindsTheAddinInEitherXlStartFolder) {
  struct Case {
    const char* name;
    std::int16_t instType;
    std::optional<std::string> appData;
    std::string addinAt;  // "" = nowhere
    std::uint32_t attributes;
    bool linked;
  };
  const Case cases[] = {
      {"nowhere", 0, kAppData, "", platform::kAttrArchive, false},
      {"user XLStart", 0, kAppData, kUserAddin, platform::kAttrArchive, true},
      {"hidden in user XLStart", 0, kAppData, kUserAddin, platform::kAttrHidden, false},
      {"machine-wide, per-user layout", 0, kAppData, kMachineAddin, platform::kAttrReadOnly, true},
      {"machine-wide layout", 1, kAppData, kMachineAddin, platform::kAttrArchive, true},
      {"user XLStart, machine-wide layout", 1, kAppData, kUserAddin, platform::kAttrArchive, false},
      {"no application data", 0, std::nullopt, kMachineAddin, platform::kAttrArchive, true},
  };
  for (const auto& c : cases) {
    GlobalSettings.InstType = c.instType;
    machine.shellFolders.appData = c.appData;
    if (!c.addinAt.empty()) machine.files.AddFile(c.addinAt, "", c.attributes);
    // Each case starts with the opposite value, so the check proves the survey wrote the flag
    // rather than leaving it alone.
    GlobalSettings.ExcelLinked = !c.linked;
    lookedUp.clear();
    SurveyLinkedState();
    EXPECT_EQ(GlobalSettings.ExcelLinked, c.linked) << c.name;
    // No case, including the one without application data, may make the survey look up a path off
    // the drive.
    EXPECT_FALSE(LookedUpOffDrive()) << c.name;
    // Removed so the next case starts with no add-in file.
    if (!c.addinAt.empty()) machine.files.DeleteFile(c.addinAt);
  }
  // With an empty ExcelVersion the survey reports the add-in as not linked, even though the user
  // copy exists.
  GlobalSettings.ExcelVersion = "";
  GlobalSettings.ExcelLinked = false;
  machine.files.AddFile(kUserAddin);
  SurveyLinkedState();
  EXPECT_FALSE(GlobalSettings.ExcelLinked) << "Excel is not installed";
}

// When the add-in is linked and Excel runs, the guard shows one box listing Excel on its own line
// between blank lines, and it returns the button that was answered.
TEST_F(ExcelRowTest, TheRemoveAllGuardListsACoordinatedRunningExcel) {
  machine.files.AddFile(kUserAddin);
  machine.automation.running.insert("Excel.Application.11");
  SurveyLinkedState();
  machine.messageBoxes.answers = {platform::kIdIgnore};
  EXPECT_EQ(CheckRunningProducts(), platform::kIdIgnore);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].text.find("\r\n\r\n  Excel\r\n\r\n"), std::string::npos) << Boxes()[0].text;
}

// The first run ticks the unchecked box, installs, and shows only the exit notice. After Restart
// the survey finds the add-in, so the box starts checked. Clearing it removes the file and writes
// no record.
TEST_F(ExcelRowTest, TheDialogsExcelRowTicksInstallsClearsAndRemoves) {
  StartDialog();
  const auto& box = machine.formHost.ControlNamed("chkExcel");
  EXPECT_EQ(box.design.caption, "Excel 2003");
  EXPECT_TRUE(box.visible);
  EXPECT_TRUE(box.enabled);
  EXPECT_FALSE(box.checked);
  machine.formHost.Tick("chkExcel");
  machine.formHost.Click("cmdOK");
  EXPECT_TRUE(IsAddin(kUserAddin));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "Exiting Application Translation setup.");

  Restart();
  GlobalSettings.ExcelVersion = "11.0";
  GlobalSettings.ExcelComponent = true;
  App.Title = "Setup Application Translation";
  StartDialog();
  EXPECT_TRUE(machine.formHost.ControlNamed("chkExcel").checked);
  machine.formHost.Tick("chkExcel", false);
  machine.formHost.Click("cmdOK");
  EXPECT_FALSE(machine.files.Exists(kUserAddin));
  EXPECT_EQ(Record(), std::nullopt) << "the dialog keeps no record";
}

// Removal is attempted while Excel runs. The first of two boxes carries ExcelSetup's running
// message with the Excel title, style and help context, and the add-in file stays.
TEST_F(ExcelRowTest, TheDialogShowsExcelsFailureWithItsTitleAndHelp) {
  machine.files.AddFile(kUserAddin);
  StartDialog();
  machine.automation.running.insert("Excel.Application.11");
  machine.formHost.Tick("chkExcel", false);
  machine.formHost.Click("cmdOK");
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0].text, kRunningEnglish);
  EXPECT_EQ(Boxes()[0].title, "VELTA/Excel Translation");
  EXPECT_EQ(Boxes()[0].style, 16432u);
  EXPECT_EQ(Boxes()[0].helpContext, 50311);
  EXPECT_TRUE(machine.files.Exists(kUserAddin));
}

// -E installs from the command line. With no folder, or with another option after it, the add-in
// goes to the user XLStart and the record is empty. With a folder, it goes there and the folder is
// recorded as typed. "U -E" then removes the add-in the record points to, whatever folder follows,
// and deletes the record.
TEST_F(ExcelRowTest, TheFolderAfterMinusE) {
  struct Case {
    std::vector<std::string> words;
    std::string addin;  // where the add-in is found afterwards
    const char* record;
  };
  const Case cases[] = {
      {{"", "-E"}, kUserAddin, ""},
      {{"", "-e", "-W"}, kUserAddin, ""},
      {{"", "-E", "D:\\My Add ins\\"}, "D:\\My Add ins\\VELTA130.xla", "D:\\My Add ins\\"},
  };
  machine.files.AddFolder("D:\\My Add ins");
  for (const auto& c : cases) {
    Restart();
    GlobalSettings.ExcelVersion = "11.0";
    Exec(c.words);
    EXPECT_TRUE(IsAddin(c.addin)) << c.words.back();
    EXPECT_EQ(Record(), c.record) << c.words.back();
    Restart();
    GlobalSettings.ExcelVersion = "11.0";
    Exec({"", "U", "-E", "D:\\Elsewhere"});
    EXPECT_FALSE(machine.files.Exists(c.addin)) << c.words.back();
    EXPECT_EQ(Record(), std::nullopt) << c.words.back();
  }
  // Only the folder case drives Excel: one start to register the add-in and one to take it out,
  // which leaves its entry unchecked. Success shows no box.
  EXPECT_EQ(Excel().starts, 2) << "registered once, taken out once";
  EXPECT_FALSE(Excel().addIns.at(0).installed);
  EXPECT_TRUE(Boxes().empty());
}

// A failed install names the help file and help context. A removal that fails because Excel does
// not start shows the error number and text with style 48 and no help file, and the record is left
// in place.
TEST_F(ExcelRowTest, FailureBoxesHaveHelpOnlyWhenInstalling) {
  Exec({"", "-E", "D:\\No such folder"});
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text,
            "VELTA/Excel Translation installation failed.\r\n"
            "Please refer to [Precaution on Installing Application Translation] in Help.");
  EXPECT_EQ(Boxes()[0].title, "VELTA/Excel Translation");
  EXPECT_EQ(Boxes()[0].style, 16432u);
  EXPECT_EQ(Boxes()[0].helpFile, kHelp);
  EXPECT_EQ(Boxes()[0].helpContext, 50311);

  Restart();
  GlobalSettings.ExcelVersion = "11.0";
  SetRecord("D:\\Addins");
  Excel().startFailure = fakes::kServerExecutionFailed;
  Exec({"", "U", "-E"});
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text,
            "Because the Excel failed to start, the add-in for VELTA/Excel cannot be released.\r\n"
            "Error：-2146959355 Server execution failed");
  EXPECT_EQ(Boxes()[0].style, 48u);
  EXPECT_EQ(Boxes()[0].helpFile, "");
  EXPECT_EQ(Record(), "D:\\Addins");
}

}  // namespace
