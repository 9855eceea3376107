/*
 * Checks that frmSetup's DispMsg and DispMsgAndHelp, and ShowBox, pass text, style, title and help
 * topic to the fake machine's box unchanged. The fake answers each box with the default button of
 * the style it received, as if Enter were pressed. An empty title is replaced by App.Title.
 */
#include "core/message_boxes.h"
#include "machine_test.h"
#include "ui/frm_setup.h"

namespace {

class MessageBoxTest : public MachineTest {};

// The user presses Enter: the answer is the default button of the style the
// box was given, so a style changed on the way gives another answer.
TEST_F(MessageBoxTest, DispMsgShowsTheBoxAsGivenAndEnterGivesTheStylesDefault) {
  const long yesNoSecond =
      platform::kMbYesNo | platform::kMbDefButton2 | platform::kMbIconExclamation;
  // kMbDefButton2 on a Yes/No box makes No the default, so the answer is kIdNo.
  EXPECT_EQ(frmSetup().DispMsg("line 1\r\nline 2 ", yesNoSecond, "VELTA/Word Translation"),
            platform::kIdNo);
  ASSERT_EQ(machine.messageBoxes.shown.size(), 1u);
  const auto& box = machine.messageBoxes.shown[0];
  // The trailing space and the CRLF in the text are kept as given.
  EXPECT_EQ(box.text, "line 1\r\nline 2 ");
  EXPECT_EQ(box.title, "VELTA/Word Translation");
  EXPECT_EQ(box.style, static_cast<std::uint32_t>(yesNoSecond));
  EXPECT_EQ(box.helpFile, "");
  EXPECT_FALSE(machine.formHost.FormVisible()) << "a box never shows the dialog";
}

TEST_F(MessageBoxTest, DispMsgAndHelpPassesTheHelpTopicAndTheAnswer) {
  EXPECT_EQ(frmSetup().DispMsgAndHelp("guard", 82226, "t", "C:\\P\\velta13.chm>main", 52330),
            platform::kIdRetry);
  const auto& box = machine.messageBoxes.shown.at(0);
  EXPECT_EQ(box.style, 82226u);
  // The help file string, with its >main suffix, and the context id arrive unchanged.
  EXPECT_EQ(box.helpFile, "C:\\P\\velta13.chm>main");
  EXPECT_EQ(box.helpContext, 52330);
}

TEST_F(MessageBoxTest, AnEmptyTitleMeansTheApplicationTitle) {
  // Both the dialog's DispMsg and the free ShowBox take this title when the one they are given is
  // empty.
  App.Title = "Setup Application Translation";
  frmSetup().DispMsg("x", 64, "");
  ShowBox("y", 64, "");
  ASSERT_EQ(machine.messageBoxes.shown.size(), 2u);
  EXPECT_EQ(machine.messageBoxes.shown[0].title, "Setup Application Translation");
  EXPECT_EQ(machine.messageBoxes.shown[1].title, "Setup Application Translation");
}

}  // namespace
