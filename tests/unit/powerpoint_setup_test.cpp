/*
 * Tests PowerPointSetup directly, then through the command line and the setup dialog as the
 * program runs them. PowerPointSetup takes a direction and a message string, and returns 0, -1
 * with an explanatory message, or -3 while PowerPoint runs. The option tests parse a command line,
 * create the form and execute the words, then check the registration, the copy and the INSTALLINFO
 * record. The dialog test ticks and clicks the form's controls after ShowDialog has made them
 * reachable.
 */
#include "powerpoint/powerpoint_setup.h"

#include <string>
#include <vector>

#include "coordination/survey.h"
#include "powerpoint_test.h"
#include "ui/command_line.h"
#include "ui/frm_setup.h"

namespace {

using PowerPointSetupTest = PowerPointTest;

TEST_F(PowerPointSetupTest, InstallThenRemoveAndAFailureBecomesMinusOne) {
  std::string message;
  bool install = true;
  EXPECT_EQ(PowerPointSetup(install, message), 0);
  EXPECT_EQ(RegisteredPath("HKCU", "11.0"), kShipped);
  install = false;
  EXPECT_EQ(PowerPointSetup(install, message), 0);
  EXPECT_FALSE(IsRegistered("HKCU", "11.0"));
  EXPECT_EQ(message, "");
  // PowerPoint 97 is refused with -1, and the message starts with the wording checked below.
  GlobalSettings.PowerPointVersion = "8.0";
  EXPECT_EQ(PowerPointSetup(install, message), -1);
  EXPECT_EQ(message.rfind("When you are not using PowerPoint2000 or later, ", 0), 0u);
}

TEST_F(PowerPointSetupTest, ARunningPowerPointIsLeftAloneInEitherDirection) {
  // Marks PowerPoint 11 as running in the fake automation layer, which PowerPointSetup checks
  // before changing anything.
  machine.automation.running.insert("PowerPoint.Application.11");
  Register("HKCU", "11.0", "VELTA130", "D:\\Old\\VELTA130.ppa");
  for (bool install : {true, false}) {
    std::string message;
    EXPECT_EQ(PowerPointSetup(install, message), -3);
    EXPECT_EQ(message,
              "Unable to setup VELTA/PowerPoint Application Translation because PowerPoint is "
              "running.\r\nExit PowerPoint and set up VELTA/PowerPoint Application Translation "
              "again. ");
    EXPECT_EQ(RegisteredPath("HKCU", "11.0"), "D:\\Old\\VELTA130.ppa");
  }
  EXPECT_TRUE(machine.automation.apps.empty()) << "PowerPoint itself is never started";
}

// The options as the command line gives them, judged by the registration,
// the copy and the record.
class PowerPointOptionTest : public PowerPointTest {
 protected:
  // D:\Own exists so that -P can put a copy there.
  PowerPointOptionTest() {
    InstallProduct();
    App.HelpFile = "C:\\VELTA\\velta13.chm>main";
    machine.files.AddFolder("D:\\Own");
  }
  void Run(const std::string& commandLine) {
    machine.processes.commandLine = commandLine;
    std::vector<std::string> words(2);
    // Parsing, form creation and execution run in the program's order; the version is set after
    // the form, so execution sees 11.0.
    static_cast<void>(ParseCommandLine(words));
    frmSetup().hWnd();
    GlobalSettings.PowerPointVersion = "11.0";
    ExecCommandLine(words);
  }
};

TEST_F(PowerPointOptionTest, TheFolderAfterP) {
  struct Case {
    const char* commandLine;
    const char* registered;
    const char* record;
  };
  // A missing or empty folder after -P registers the shipped add-in and records nothing. A folder
  // gets a registered copy and is recorded as given, trailing backslash kept; -W in either
  // position changes neither.
  const Case cases[] = {
      {"-P", kShipped, ""},
      {"-p \"\"", kShipped, ""},
      {"-P -W", kShipped, ""},
      {"-P \"\" -W D:\\Own", kShipped, ""},
      {"-P D:\\Own", "D:\\Own\\VELTA130.ppa", "D:\\Own"},
      {"-W -P \"D:\\Own\\\"", "D:\\Own\\VELTA130.ppa", "D:\\Own\\"},
  };
  for (const auto& c : cases) {
    // A fresh program state for each command line.
    Restart();
    Run(c.commandLine);
    EXPECT_EQ(RegisteredPath("HKCU", "11.0"), c.registered) << c.commandLine;
    EXPECT_EQ(Record(), c.record) << c.commandLine;
    for (const auto& box : machine.messageBoxes.shown) {
      EXPECT_NE(box.title, "VELTA/PowerPoint Translation") << c.commandLine << ": " << box.text;
    }
  }
}

TEST_F(PowerPointOptionTest, RemovalFindsTheCopyByTheRecordAndAnOlderRegistration) {
  // Removal ignores D:\Elsewhere: it deletes the copy the record names, clears the 11.0 and older
  // 10.0 registrations and the record, and shows no box.
  Run("-P D:\\Own");
  ASSERT_TRUE(IsAddin("D:\\Own\\VELTA130.ppa"));
  Register("HKCU", "10.0");
  Restart();
  Run("U -P D:\\Elsewhere");
  EXPECT_FALSE(machine.files.Exists("D:\\Own\\VELTA130.ppa"));
  EXPECT_FALSE(IsRegistered("HKCU", "11.0"));
  EXPECT_FALSE(IsRegistered("HKCU", "10.0"));
  EXPECT_EQ(Record(), std::nullopt);
  EXPECT_TRUE(machine.messageBoxes.shown.empty());
}

TEST_F(PowerPointOptionTest, AFolderThatNamesTheRootOnlyGetsTheFailureBox) {
  // A root folder gives only the failure box, no lookup without a drive, and no registration.
  Run("-P \\");
  ASSERT_EQ(machine.messageBoxes.shown.size(), 1u);
  const auto& box = machine.messageBoxes.shown[0];
  EXPECT_EQ(box.title, "VELTA/PowerPoint Translation");
  EXPECT_EQ(box.style, 16432u);
  EXPECT_EQ(box.helpContext, 50311);
  EXPECT_EQ(box.text,
            "VELTA/PowerPoint Translation installation failed.\r\n"
            "Please refer to [Precaution on Installing Application Translation] in Help.");
  EXPECT_FALSE(LookedUpOffDrive());
  EXPECT_FALSE(IsRegistered("HKCU", "11.0"));
}

// The dialog as the program shows it: Tick and Click then reach only a box
// that is visible and enabled.
void ShowDialog() {
  std::vector<std::string> words{"", ""};
  ExecCommandLine(words);
}

TEST_F(PowerPointSetupTest, TheDialogsRowSetsUpAndRemoves) {
  GlobalSettings.PowerPointComponent = true;
  frmSetup().hWnd();
  // Creating the form labels the box after the fixture's PowerPoint 11.0.
  ASSERT_EQ(machine.formHost.ControlNamed("chkPowerPoint").design.caption, "PowerPoint 2003");
  ShowDialog();
  EXPECT_FALSE(machine.formHost.IsChecked("chkPowerPoint"));
  machine.formHost.Tick("chkPowerPoint");
  machine.formHost.Click("cmdOK");
  EXPECT_EQ(RegisteredPath("HKCU", "11.0"), kShipped);
  EXPECT_EQ(machine.messageBoxes.shown.size(), 1u) << "only the closing message";

  Restart();
  GlobalSettings.PowerPointComponent = true;
  frmSetup().hWnd();
  // The survey marks PowerPoint as linked, so the dialog opens with the box already ticked.
  SurveyLinkedState();
  ShowDialog();
  EXPECT_TRUE(machine.formHost.IsChecked("chkPowerPoint"));
  // Unticking and OK remove both the registration and the record.
  machine.formHost.Tick("chkPowerPoint", false);
  machine.formHost.Click("cmdOK");
  EXPECT_FALSE(IsRegistered("HKCU", "11.0"));
  EXPECT_EQ(Record(), std::nullopt);
}

}  // namespace
