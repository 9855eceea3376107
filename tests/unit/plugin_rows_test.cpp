// The Acrobat, Reader and word-processor rows as the dialog and the command
// line reach them.
#include "coordination/survey.h"
#include "plugin_test.h"
#include "ui/command_line.h"
#include "ui/frm_setup.h"

namespace {

// The word-processor row's installer is placed here so that ticking chkPelix and pressing OK
// starts it; the first test expects its command line to be "pinstall.exe -S".
constexpr const char* kInstaller = "C:\\Program Files\\Meridon\\VELTA\\System\\pinstall.exe";

class PluginRowsTest : public PluginTest {
 protected:
  PluginRowsTest() {
    InstallProduct();
    static_cast<void>(machine.files.SetCurrentDirectory(kSystemFolder));
    App.ProductFolder = kSystemFolder;  // as start-up leaves it
    machine.files.AddFile(kInstaller);
    machine.registry.SetString("HKLM\\Software\\Meridon\\PELIX\\9.0\\APPPATH", "", "C:\\PELIX");
    App.Title = "Setup Application Translation";
  }
  void Components() {
    auto& s = GlobalSettings;
    s.AcrobatComponent = s.ReaderComponent = s.PelixComponent = true;
  }
  // A start as Main makes it: the form, discovery and survey, then the dialog.
  void StartDialog() {
    frmSetup().hWnd();
    SurveyLinkedState();
    // The first word stands for the program and the second is empty, so no option is given; the
    // assertion below requires the dialog to be visible afterwards.
    std::vector<std::string> words{"", ""};
    ExecCommandLine(words);
    // ASSERT_TRUE inside a helper returns only from StartDialog, so the calling test keeps running
    // after a failure here.
    ASSERT_TRUE(machine.formHost.FormVisible());
  }
  bool Ticked(const char* box) { return machine.formHost.ControlNamed(box).checked; }
  std::vector<std::string> CommandLines() const {
    std::vector<std::string> lines;
    for (const auto& started : machine.processes.started) lines.push_back(started.commandLine);
    return lines;
  }
};

TEST_F(PluginRowsTest, TheDialogSetsTheRowsUpAndTheNextStartTicksThem) {
  Components();
  StartDialog();
  EXPECT_EQ(machine.formHost.ControlNamed("chkAcro").design.caption, "Acrobat 7");
  EXPECT_EQ(machine.formHost.ControlNamed("chkAcroRead").design.caption, "Adobe Reader 7");
  EXPECT_EQ(machine.formHost.ControlNamed("chkPelix").design.caption, "PELIX 2002");
  for (const char* box : {"chkAcro", "chkAcroRead", "chkPelix"}) {
    EXPECT_FALSE(Ticked(box)) << box;
    machine.formHost.Tick(box);
  }
  machine.formHost.Click("cmdOK");
  EXPECT_EQ(File(kAcrobatVelAcroF), kVelAcroFText);
  EXPECT_EQ(File(kReaderVelacro), kVelacroText);
  // The fixture's 0x1 plus the Reader and Acrobat bits gives 0x7; one started process and one
  // message box mean PELIX was set up with no prompt but the closing one.
  EXPECT_EQ(Record(), 0x7u);
  EXPECT_EQ(CommandLines(), std::vector<std::string>{"pinstall.exe -S"});
  ASSERT_EQ(machine.messageBoxes.shown.size(), 1u) << "only the closing box";

  Restart();
  // Components is set again after Restart and before the second start, which has to find both
  // reader rows ticked from the record.
  Components();
  StartDialog();
  EXPECT_TRUE(Ticked("chkAcro"));
  EXPECT_TRUE(Ticked("chkAcroRead"));
  for (const char* box : {"chkAcro", "chkAcroRead", "chkPelix"}) {
    machine.formHost.Tick(box, false);
  }
  machine.formHost.Click("cmdOK");
  EXPECT_FALSE(machine.files.Exists(kAcrobatVelta));
  EXPECT_FALSE(machine.files.Exists(kReaderVelta));
  // Both readers' bits are cleared and 0x1, which neither run changed, remains.
  EXPECT_EQ(Record(), 0x1u);
  EXPECT_EQ(CommandLines().size(), 1u)
      << "the word processor was not coordinated: nothing to remove";
}

TEST_F(PluginRowsTest, TheOptionForAReaderThatWasNotFoundShowsOneFailureAndTouchesNothing) {
  // Clearing the registry and installing the product again leaves no Reader InstallPath, so -AR
  // finds no Reader.
  machine.registry.Clear();
  InstallProduct();
  frmSetup().hWnd();
  // Watching starts after the form is created, so FileOperations lists only what the command line
  // does.
  WatchFileOperations();
  std::vector<std::string> words{"", "-AR"};
  ExecCommandLine(words);
  ASSERT_EQ(machine.messageBoxes.shown.size(), 1u);
  const auto& box = machine.messageBoxes.shown[0];
  EXPECT_EQ(box.text, kReaderInstallFailed);
  EXPECT_EQ(box.title, "VELTA/Acrobat Translation(Reader)");
  EXPECT_EQ(box.style, 16432u);
  EXPECT_EQ(box.helpContext, 50311);
  EXPECT_EQ(FileOperations(), std::vector<std::string>{});

  Restart();
  frmSetup().hWnd();
  // U with -AR and -AF asks for removal; with nothing installed, the call shows no box and touches
  // no file.
  words = {"", "U", "-AR", "-AF"};
  ExecCommandLine(words);
  EXPECT_TRUE(machine.messageBoxes.shown.empty()) << "nothing to remove is no failure";
  EXPECT_EQ(FileOperations(), std::vector<std::string>{});
}

}  // namespace
