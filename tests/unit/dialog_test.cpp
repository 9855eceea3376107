/*
 * Tests the setup dialog as ExecCommandLine starts it on the fake machine. Each test resets the
 * machine and seeds registry keys and GlobalSettings flags, then builds the window with
 * frmSetup().hWnd(). It starts the run with an empty second word for a user start, or "A" for an
 * automatic one. It then drives controls through the fake form host. Checks read back control
 * captions, visibility, enablement and ticks, the message boxes in the order shown, help requests,
 * the mutex handle, and whether the form was destroyed and unloaded.
 */
#include "ui/command_line.h"
#include "ui/frm_setup.h"
#include "word_test.h"

namespace {

// InstallRoot keys whose "Path" value marks the application as installed; the 11.0 in them is what
// yields the "Word 2003" caption checked in CaptionsCarryTheVersionNames.
constexpr const char* kWordRoot = "HKLM\\Software\\Microsoft\\Office\\11.0\\Word\\InstallRoot";
constexpr const char* kExcelRoot = "HKLM\\Software\\Microsoft\\Office\\11.0\\Excel\\InstallRoot";
// Expected both as the help file on failure boxes and on help requests, so the fixture and the
// failure test set App.HelpFile to it.
constexpr const char* kHelp = "C:\\VELTA\\velta13.chm>main";

class DialogTest : public MachineTest {
 protected:
  // Every test starts with this help file and the English program title; tests that check a
  // Japanese box title set App.Title again themselves.
  DialogTest() {
    App.HelpFile = kHelp;
    App.Title = "Setup Application Translation";
  }
  // A usable Word row needs both the registry Path and WordComponent: the second half of
  // BoxesAreHidden... keeps the component but clears the registry and gets a visible yet disabled
  // box.
  void InstallWord() {
    machine.registry.SetString(kWordRoot, "Path", "C:\\Office\\");
    GlobalSettings.WordComponent = true;
  }
  // Starts the dialog as a user start (or an automatic one) does; whether it is shown.
  bool Show() {
    // The window is made before ExecCommandLine, and the second word follows AutoStarted, so a
    // test picks a user or an automatic start by setting that flag first.
    frmSetup().hWnd();
    std::vector<std::string> words{"", GlobalSettings.AutoStarted ? "A" : ""};
    ExecCommandLine(words);
    return machine.formHost.FormVisible();
  }
  // Returns a reference into the form host, so read it after the action whose effect it should
  // show.
  const fakes::FakeFormHost::Control& Box(const std::string& name) {
    return machine.formHost.ControlNamed(name);
  }
  // The explanatory note is read from txtNote's caption, which differs between automatic and user
  // starts.
  std::string Note() { return Box("txtNote").design.caption; }
};

// Each case registers exactly one key and checks that its row's caption joins the application name
// to the version name, e.g. Reader 7.0 gives "Adobe Reader 7" but 5.0 gives "Acrobat Reader 5".
TEST_F(DialogTest, CaptionsCarryTheVersionNames) {
  struct Case {
    const char* key;
    const char* value;
    const char* box;
    const char* caption;
  };
  const Case cases[] = {
      {kWordRoot, "Path", "chkWord", "Word 2003"},
      {"HKLM\\Software\\Microsoft\\Office\\10.0\\Excel\\InstallRoot", "Path", "chkExcel",
       "Excel XP"},
      {"HKLM\\Software\\Microsoft\\Office\\12.0\\PowerPoint\\InstallRoot", "Path", "chkPowerPoint",
       "PowerPoint 2007"},
      {"HKLM\\Software\\Adobe\\Adobe Acrobat\\7.0\\InstallPath", "", "chkAcro", "Acrobat 7"},
      {"HKLM\\Software\\Adobe\\Acrobat Reader\\7.0\\InstallPath", "", "chkAcroRead",
       "Adobe Reader 7"},
      {"HKLM\\Software\\Adobe\\Acrobat Reader\\5.0\\InstallPath", "", "chkAcroRead",
       "Acrobat Reader 5"},
      {"HKLM\\Software\\Meridon\\PELIX\\9.0\\APPPATH", "", "chkPelix", "PELIX 2002"},
  };
  // Both program files are added once before the loop: the Acrobat rows count only when the
  // program file under the install path is found.
  machine.files.AddFile("C:\\Adobe\\Acrobat.exe");
  machine.files.AddFile("C:\\Adobe\\AcroRd32.exe");
  for (const auto& c : cases) {
    Restart();
    machine.registry.Clear();
    // Every case points its value at the same folder; the Office rows need only the Path value, so
    // the folder matters just to the two Acrobat rows.
    machine.registry.SetString(c.key, c.value, "C:\\Adobe\\");
    frmSetup().hWnd();
    EXPECT_EQ(Box(c.box).design.caption, c.caption);
  }
}

TEST_F(DialogTest, TheFormFollowsTheLanguage) {
  for (const bool japanese : {true, false}) {
    Restart();
    // Lowercase "jpn" must give the English form: the language match is case-sensitive.
    GlobalSettings.Lang = japanese ? "JPN" : "jpn";
    InstallWord();
    // InstallWord gives one usable row, without which a user start shows no form at all.
    ASSERT_TRUE(Show());
    const auto& form = machine.formHost.design;
    // Only the font name and the captions change with the language; the size is 9 points in both,
    // and OK keeps the same caption.
    EXPECT_EQ(form.fontName, japanese ? "ＭＳ Ｐゴシック" : "MS Sans Serif");
    EXPECT_EQ(form.fontPoints, 9);
    EXPECT_EQ(form.caption, japanese ? "連携翻訳のｾｯﾄｱｯﾌﾟ" : "Setup Application Translation");
    EXPECT_EQ(Box("cmdOK").design.caption, "OK");
    EXPECT_EQ(Box("cmdCancel").design.caption, japanese ? "ｷｬﾝｾﾙ" : "Cancel");
    EXPECT_EQ(Box("cmdHelp").design.caption, japanese ? "ﾍﾙﾌﾟ(&H)" : "&Help");
    EXPECT_EQ(Box("lblSetup").design.caption,
              japanese ? "連携翻訳を使用するｱﾌﾟﾘｹｰｼｮﾝをﾁｪｯｸしてください。\r\n"
                         "また、連携翻訳を使用しない場合には、ﾁｪｯｸをはずしてください。"
                       : "Check the application to be used in Application\r\nTranslation. "
                         "Remove the check mark when Application Translation is not to be used.");
  }
}

// A user start with no usable application never shows the form; it shows one box instead, titled
// with App.Title and with style 48.
TEST_F(DialogTest, AUserStartWithNothingUsableShowsOnlyTheBox) {
  for (const bool japanese : {false, true}) {
    Restart();
    // An empty Lang falls back to English.
    GlobalSettings.Lang = japanese ? "JPN" : "";
    // Set per language because the box's title is checked against App.Title.
    App.Title = japanese ? "連携翻訳のｾｯﾄｱｯﾌﾟ" : "Setup Application Translation";
    EXPECT_FALSE(Show());
    ASSERT_EQ(machine.messageBoxes.shown.size(), 1u);
    const auto& box = machine.messageBoxes.shown[0];
    EXPECT_EQ(box.text, japanese ? "連携翻訳のｾｯﾄｱｯﾌﾟが可能なｱﾌﾟﾘｹｰｼｮﾝがｲﾝｽﾄｰﾙされていません。\r\n"
                                   "連携翻訳のｾｯﾄｱｯﾌﾟを終了します。"
                                 : "No application that enables Application Translation setup "
                                   "is installed.\r\nExiting Application Translation setup.");
    EXPECT_EQ(box.title, App.Title);
    EXPECT_EQ(box.style, 48u);
    EXPECT_FALSE(machine.formHost.FormVisible());
  }
}

// An automatic start shows the form even when nothing is usable; the note and OK's enablement then
// say which case it is, and no message box appears.
TEST_F(DialogTest, AnAutomaticStartExplainsWhereTheSetupLives) {
  struct Case {
    bool usable;
    bool japanese;
    const char* note;
  };
  const Case cases[] = {
      {true, false,
       "Setup Application Translation can be started from the \"Environment\" menu in the "
       "\"VELTA Main Window\" or from \"Programs\" - \"VELTA V13.0\" menu.\r\n"
       "Please terminate all the checked applications before clicking the OK button."},
      {true, true,
       "連携翻訳のｾｯﾄｱｯﾌﾟは、 VELTA ﾒｲﾝｳｨﾝﾄﾞｳの[環境設定] ﾒﾆｭｰ、またはｽﾀｰﾄﾒﾆｭｰの"
       "[ﾌﾟﾛｸﾞﾗﾑ]-[VELTA V13.0]-[ﾂｰﾙ] ﾒﾆｭｰからも起動できます。\r\n"
       "[OK] ﾎﾞﾀﾝをｸﾘｯｸする前に、ﾁｪｯｸが付いているｱﾌﾟﾘｹｰｼｮﾝはすべて終了させてください。"},
      {false, false, "No application that enables Application Translation setup is installed."},
      {false, true, "連携翻訳のｾｯﾄｱｯﾌﾟが可能なｱﾌﾟﾘｹｰｼｮﾝがｲﾝｽﾄｰﾙされていません。"},
  };
  for (const auto& c : cases) {
    Restart();
    GlobalSettings.Lang = c.japanese ? "JPN" : "";
    GlobalSettings.AutoStarted = true;
    if (c.usable) InstallWord();
    EXPECT_TRUE(Show());
    EXPECT_EQ(Note(), c.note);
    // OK is enabled exactly when some row is usable.
    EXPECT_EQ(Box("cmdOK").enabled, c.usable);
    EXPECT_TRUE(machine.messageBoxes.shown.empty());
  }
}

// A row is hidden when its component flag is off, shown but disabled when the application is
// missing, and ticked when already linked.
TEST_F(DialogTest, BoxesAreHiddenWithoutComponentDisabledWithoutApplicationTickedWhenLinked) {
  GlobalSettings.WordComponent = true;  // component, but Word is missing
  GlobalSettings.ExcelComponent = false;
  InstallWord();
  GlobalSettings.WordLinked = true;
  ASSERT_TRUE(Show());
  // On a user start the note holds only the sentence about closing applications, without the one
  // about where setup can be started.
  EXPECT_EQ(Note(), "Please terminate all the checked applications before clicking the OK button.");
  EXPECT_TRUE(Box("chkWord").visible);
  EXPECT_TRUE(Box("chkWord").enabled);
  EXPECT_TRUE(Box("chkWord").checked);
  EXPECT_FALSE(Box("chkExcel").visible);
  Restart();
  GlobalSettings.WordComponent = true;
  // Automatic, so the form is still shown with nothing usable; a user start would show only the
  // box.
  GlobalSettings.AutoStarted = true;
  machine.registry.Clear();
  ASSERT_TRUE(Show());
  EXPECT_TRUE(Box("chkWord").visible);
  EXPECT_FALSE(Box("chkWord").enabled);
  // Without an installed version the caption is the bare application name.
  EXPECT_EQ(Box("chkWord").design.caption, "Word");
  EXPECT_FALSE(Box("cmdOK").enabled);
}

// With nothing ticked and nothing linked, OK does nothing but show the closing box (style 64),
// then destroys the form and unloads it.
TEST_F(DialogTest, OkWithNothingTickedAndNothingLinkedOnlySaysGoodbye) {
  InstallWord();
  ASSERT_TRUE(Show());
  machine.formHost.Click("cmdOK");
  ASSERT_EQ(machine.messageBoxes.shown.size(), 1u);
  EXPECT_EQ(machine.messageBoxes.shown[0].text, "Exiting Application Translation setup.");
  EXPECT_EQ(machine.messageBoxes.shown[0].style, 64u);
  EXPECT_TRUE(machine.formHost.destroyed);
  EXPECT_FALSE(FrmSetupLoaded());
}

// The failure box carries the application's title, the closing box the
// program's. Rows that fail are each told in row order, and the run goes on.
TEST_F(DialogTest, OkReportsEachFailingRowThenSaysGoodbyeInEitherLanguage) {
  // One expected failure box: its text and the application title it carries.
  struct Failure {
    const char* text;
    const char* title;
  };
  struct Case {
    bool japanese;
    bool excelTicked;  // Excel, running too, is ticked beside Word
    std::vector<Failure> failures;
    const char* goodbye;
    const char* title;
  };
  // The trailing space is part of the expected text.
  const Failure wordEnglish{
      "Unable to setup VELTA/Word Application Translation because Word is running.\r\n"
      "Exit Word and set up VELTA/Word Application Translation again. ",
      "VELTA/Word Translation"};
  const Case cases[] = {
      {true,
       false,
       {{"Word が起動しているため、VELTA/Word 連携翻訳をｾｯﾄｱｯﾌﾟできませんでした。\r\n"
         "Word を終了してから、VELTA/Word 連携翻訳をｾｯﾄｱｯﾌﾟしてください。",
         "VELTA/Word 連携翻訳"}},
       "連携翻訳のｾｯﾄｱｯﾌﾟが終了しました。",
       "連携翻訳のｾｯﾄｱｯﾌﾟ"},
      {false,
       false,
       {wordEnglish},
       "Exiting Application Translation setup.",
       "Setup Application Translation"},
      {false,
       true,
       {wordEnglish,
        {"Unable to setup VELTA/Excel Application Translation because Excel is running.\r\n"
         "Exit Excel and set up VELTA/Excel Application Translation again. ",
         "VELTA/Excel Translation"}},
       "Exiting Application Translation setup.",
       "Setup Application Translation"},
  };
  for (const auto& c : cases) {
    Restart();
    GlobalSettings.Lang = c.japanese ? "JPN" : "ENG";
    App.Title = c.title;
    App.HelpFile = kHelp;
    InstallWord();
    // Linked and running: the linked row starts ticked, and the operation it asks for fails, so a
    // failure box follows.
    GlobalSettings.WordLinked = true;
    machine.automation.running.insert("Word.Application.11");
    if (c.excelTicked) {
      machine.registry.SetString(kExcelRoot, "Path", "C:\\Office\\");
      GlobalSettings.ExcelComponent = true;
      machine.automation.running.insert("Excel.Application.11");
    }
    ASSERT_TRUE(Show());
    machine.formHost.Tick("chkWord", false);  // the user clears a coordinated box
    // Excel is not linked, so ticking it asks for a setup, which fails because Excel is running;
    // its box comes after Word's, in row order.
    if (c.excelTicked) machine.formHost.Tick("chkExcel", true);
    machine.formHost.Click("cmdOK");
    const auto& shown = machine.messageBoxes.shown;
    // One box per failing row plus the closing box; each failure box has style 16432, help file
    // kHelp and context 50311, and the closing box takes App.Title.
    ASSERT_EQ(shown.size(), c.failures.size() + 1);
    for (std::size_t i = 0; i < c.failures.size(); ++i) {
      EXPECT_EQ(shown[i].text, c.failures[i].text);
      EXPECT_EQ(shown[i].title, c.failures[i].title);
      EXPECT_EQ(shown[i].style, 16432u);
      EXPECT_EQ(shown[i].helpFile, kHelp);
      EXPECT_EQ(shown[i].helpContext, 50311);
    }
    EXPECT_EQ(shown.back().text, c.goodbye);
    EXPECT_EQ(shown.back().title, c.title);
    EXPECT_FALSE(machine.formHost.FormVisible());
  }
}

TEST_F(DialogTest, CancelAndTheCloseBoxEndWithoutChangingAnything) {
  for (const char* how : {"cancel", "close"}) {
    Restart();
    // The mutex is created owned and its handle stored, so the test can check that closing the
    // form releases it and resets MutexHandle to 0.
    GlobalSettings.MutexHandle =
        machine.windowing.CreateMutex("Velta130.SetupAppTrans", true).handle;
    InstallWord();
    ASSERT_TRUE(Show());
    // Counted as a difference, so only the close itself must add one help-close.
    const int closedBefore = machine.messageBoxes.helpClosed;
    if (std::string(how) == "cancel") {
      machine.formHost.Click("cmdCancel");
    } else {
      machine.formHost.Close();
    }
    EXPECT_TRUE(machine.formHost.destroyed) << how;
    EXPECT_TRUE(machine.messageBoxes.shown.empty()) << how;
    EXPECT_EQ(machine.messageBoxes.helpClosed, closedBefore + 1) << how;
    EXPECT_EQ(GlobalSettings.MutexHandle, 0u) << how;
  }
}

TEST_F(DialogTest, HelpButtonAndF1AloneOpenTheDialogsTopic) {
  InstallWord();
  ASSERT_TRUE(Show());
  machine.formHost.Click("cmdHelp");
  struct Case {
    int shift;
    int keyAfter;
  };
  // Pairs of shift state and the key code PressKey hands back: with no shift the key is taken (0)
  // and opens help; with any shift bit, alone or combined as 3, 112 passes through untouched.
  const Case cases[] = {{0, 0}, {1, 112}, {2, 112}, {4, 112}, {3, 112}};
  for (const auto& c : cases) EXPECT_EQ(machine.formHost.PressKey(112, c.shift), c.keyAfter);
  // Other keys pass through unchanged.
  EXPECT_EQ(machine.formHost.PressKey(113), 113);
  // Exactly two help requests: one from the Help button and one from the unmodified press, both
  // with context 50307.
  ASSERT_EQ(machine.messageBoxes.helpShown.size(), 2u);
  for (const auto& help : machine.messageBoxes.helpShown) {
    EXPECT_EQ(help.helpFile, kHelp);
    EXPECT_EQ(help.helpContext, 50307);
  }
}

}  // namespace

namespace {

// Built on WordTest, whose set-up makes chkWord show "Word 2003"; the constructor adds the
// component flag and the English title.
class WordDialogTest : public WordTest {
 protected:
  WordDialogTest() {
    GlobalSettings.WordComponent = true;
    App.Title = "Setup Application Translation";
  }
};

TEST_F(WordDialogTest, TickingWordAndPressingOkPutsTheTemplateInItsStartupFolder) {
  // The user Startup folder must exist for the template to be placed there.
  machine.files.AddFolder(kUserStartup);
  frmSetup().hWnd();
  std::vector<std::string> words{"", ""};
  ExecCommandLine(words);
  ASSERT_TRUE(machine.formHost.FormVisible());
  EXPECT_EQ(machine.formHost.ControlNamed("chkWord").design.caption, "Word 2003");
  machine.formHost.Tick("chkWord");
  machine.formHost.Click("cmdOK");
  EXPECT_TRUE(IsTemplate(std::string(kUserStartup) + "\\VELTA130.dot"));
  ASSERT_EQ(machine.messageBoxes.shown.size(), 1u);
  EXPECT_EQ(machine.messageBoxes.shown[0].text, "Exiting Application Translation setup.");
  EXPECT_EQ(machine.messageBoxes.shown[0].style, 64u);
  EXPECT_TRUE(machine.formHost.destroyed);
}

// Word already linked with an earlier file in place: chkWord starts ticked, and OK with no change
// sets Word up again, replacing the file.
TEST_F(WordDialogTest, AStillTickedCoordinatedRowIsSetUpAgain) {
  const std::string placed = std::string(kUserStartup) + "\\VELTA130.dot";
  machine.files.AddFile(placed, kPlacedText);
  GlobalSettings.WordLinked = true;
  frmSetup().hWnd();
  std::vector<std::string> words{"", ""};
  ExecCommandLine(words);
  ASSERT_TRUE(machine.formHost.ControlNamed("chkWord").checked);
  machine.formHost.Click("cmdOK");
  EXPECT_TRUE(IsTemplate(placed)) << "the earlier copy is replaced by the shipped template";
}

// The boxes of OK's operations let other messages in: a close request then
// waits until the operations are done, instead of taking the form from under them.
TEST_F(WordDialogTest, ACloseDuringOksOperationsWaitsForThem) {
  // A running Word makes OK's operation fail, so a failure box is shown, during which the hook
  // below asks the form to close.
  machine.automation.running.insert("Word.Application.11");
  frmSetup().hWnd();
  std::vector<std::string> words{"", ""};
  ExecCommandLine(words);
  machine.formHost.Tick("chkWord");
  machine.messageBoxes.whileShown = [this] {
    // Cleared first so the hook fires only once, on the failure box, and not again on the closing
    // box.
    machine.messageBoxes.whileShown = nullptr;
    machine.formHost.Close();
  };
  machine.formHost.Click("cmdOK");
  ASSERT_EQ(machine.messageBoxes.shown.size(), 2u) << "the closing message still comes";
  EXPECT_EQ(machine.messageBoxes.shown[1].text, "Exiting Application Translation setup.");
  EXPECT_TRUE(machine.formHost.destroyed);
  EXPECT_FALSE(FrmSetupLoaded());
}

}  // namespace

// The form is made hidden and shown by being raised: when it cannot be
// raised it is still shown, or nobody could close it and the program would wait for ever.
TEST_F(DialogTest, AFormThatCannotBeRaisedIsStillShown) {
  InstallWord();
  // With every SetWindowPos call failing, Show must still report the form visible.
  machine.faults.Fail(fakes::Operation::WindowingSetWindowPos);
  EXPECT_TRUE(Show());
}
