/*
 * Checks that WordSetup installs and then removes the template and refuses while Word runs. It
 * also checks that RegisterWordAddin and UnregisterWordAddin keep driving Word after a failed
 * automation step and report through LastError. The WordTest fixture supplies the fake machine and
 * the shipped template.
 */
#include "word/word_setup.h"

#include <string>

#include "word/word_automation.h"
#include "word_test.h"

namespace {

// The user's Startup copy; the text before its last backslash is the Startup folder itself.
const std::string kTarget =
    "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Word\\Startup\\VELTA130.dot";

using WordSetupTest = WordTest;

TEST_F(WordSetupTest, InstallThenRemove) {
  // The Startup folder is created first, so that installing has a folder to copy into.
  machine.files.AddFolder(kTarget.substr(0, kTarget.rfind('\\')));
  std::string message;
  bool install = true;
  EXPECT_EQ(WordSetup(install, message), 0);
  EXPECT_TRUE(IsTemplate(kTarget));
  install = false;
  EXPECT_EQ(WordSetup(install, message), 0);
  EXPECT_FALSE(machine.files.Exists(kTarget));
  EXPECT_EQ(message, "");
}

TEST_F(WordSetupTest, ARunningWordIsLeftAloneInEitherDirection) {
  // With this program id registered as running, both directions return -3 and give the same
  // message. IsPlaced then shows that the earlier copy was neither overwritten nor removed.
  machine.automation.running.insert("Word.Application.11");
  PlaceTemplate(kTarget.substr(0, kTarget.rfind('\\')));
  for (bool install : {true, false}) {
    std::string message;
    EXPECT_EQ(WordSetup(install, message), -3);
    EXPECT_EQ(message,
              "Unable to setup VELTA/Word Application Translation because Word is running.\r\n"
              "Exit Word and set up VELTA/Word Application Translation again. ");
    EXPECT_TRUE(IsPlaced(kTarget));
  }
}

TEST_F(WordSetupTest, EveryAutomationStepRunsAfterAFailedOneAndTheLastErrorTells) {
  Word().addIns = {{"VELTA130.dot", true, ""}};
  machine.faults.Fail(fakes::Operation::AutomationAddInCount);
  // The add-in list can't be counted, so no existing entry is found and a second one is added.
  // Word is still quit, and LastError keeps the automation failure.
  EXPECT_EQ(RegisterWordAddin("D:\\Addins\\VELTA130.dot"), 0);
  EXPECT_EQ(Word().addIns.size(), 2u) << "the list could not be walked, the template is added";
  EXPECT_EQ(Word().quits, 1);
  EXPECT_EQ(LastError().number, 1004);
  EXPECT_EQ(LastError().description, "The server refused the call.");

  machine.faults.Clear(fakes::Operation::AutomationAddInCount);
  machine.faults.Fail(fakes::Operation::AutomationDeleteAddIn);
  EXPECT_EQ(UnregisterWordAddin(), -2) << "the entry stays";
  EXPECT_EQ(Word().quits, 2);
  EXPECT_EQ(LastError().number, 1004);

  machine.faults.Clear(fakes::Operation::AutomationDeleteAddIn);
  // An error raised before the call doesn't survive a successful unregister, as the next check
  // shows.
  RaiseLastError({5, "Access is denied."});
  EXPECT_EQ(UnregisterWordAddin(), 0);
  EXPECT_EQ(LastError().number, 0) << "only what failed while Word was driven counts";
  EXPECT_EQ(Word().addIns.size(), 1u);
}

}  // namespace
