#include "ui/frm_setup.h"
#include "coordination/app_rows.h"
#include "core/titles.h"
#include "machine_test.h"

namespace {

class MessageBoxTest : public MachineTest {};

TEST_F(MessageBoxTest, DispMsgShowsExactlyWhatItIsGivenAndReturnsTheAnswer) {
  machine.messageBoxes.answers = {1};
  EXPECT_EQ(frmSetup().DispMsg("line 1\r\nline 2 ", 48, "VELTA/Word Translation"), 1);
  ASSERT_EQ(machine.messageBoxes.shown.size(), 1u);
  const auto& box = machine.messageBoxes.shown[0];
  EXPECT_EQ(box.text, "line 1\r\nline 2 ");
  EXPECT_EQ(box.title, "VELTA/Word Translation");
  EXPECT_EQ(box.style, 48u);
  EXPECT_EQ(box.helpFile, "");
  EXPECT_FALSE(machine.formHost.formVisible) << "a box never shows the dialog";
}

TEST_F(MessageBoxTest, DispMsgAndHelpPassesHelpFileAndContextAndEveryAnswer) {
  for (const int answer : {3, 4, 5}) {
    machine.messageBoxes.answers = {answer};
    EXPECT_EQ(frmSetup().DispMsgAndHelp("guard", 82226, "t", "C:\\P\\velta13.chm>main", 52330),
              answer);
  }
  const auto& box = machine.messageBoxes.shown.back();
  EXPECT_EQ(box.style, 82226u);
  EXPECT_EQ(box.helpFile, "C:\\P\\velta13.chm>main");
  EXPECT_EQ(box.helpContext, 52330);
}

TEST_F(MessageBoxTest, AnEmptyTitleMeansTheApplicationTitle) {
  App.Title = "Setup Application Translation";
  frmSetup().DispMsg("x", 64, "");
  EXPECT_EQ(machine.messageBoxes.shown.at(0).title, "Setup Application Translation");
}

TEST_F(MessageBoxTest, TitlesFollowTheLanguage) {
  struct Case {
    AppKind kind;
    const char* japanese;
    const char* english;
  };
  const Case cases[] = {
      {AppKind::Word, "VELTA/Word 連携翻訳", "VELTA/Word Translation"},
      {AppKind::Excel, "VELTA/Excel 連携翻訳", "VELTA/Excel Translation"},
      {AppKind::PowerPoint, "VELTA/PowerPoint 連携翻訳", "VELTA/PowerPoint Translation"},
      {AppKind::Acrobat, "VELTA/Acrobat 連携翻訳", "VELTA/Acrobat Translation"},
      {AppKind::Reader, "VELTA/Acrobat 連携翻訳(Reader)", "VELTA/Acrobat Translation(Reader)"},
      {AppKind::Pelix, "VELTA/PELIX 連携翻訳", "VELTA/PELIX Translation"},
  };
  ASSERT_EQ(AppRows().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const AppRow& row = AppRows()[i];
    EXPECT_EQ(row.kind, cases[i].kind);
    GlobalSettings.Lang = "JPN";
    EXPECT_EQ(InLanguage(*row.title), cases[i].japanese);
    GlobalSettings.Lang = "jpn";
    EXPECT_EQ(InLanguage(*row.title), cases[i].english);
  }
  GlobalSettings.Lang = "JPN";
  EXPECT_EQ(ApplicationTitle(), "連携翻訳のｾｯﾄｱｯﾌﾟ");
  GlobalSettings.Lang = "";
  EXPECT_EQ(ApplicationTitle(), "Setup Application Translation");
}

}  // namespace
