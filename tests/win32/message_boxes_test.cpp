// Real message boxes, answered by a helper thread as a user would. They need
// a display: without one the system returns from a box at once.
#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "platform/win32/win32.h"
#include "platform/win32/win32_message_boxes.h"
#include "test_support.h"

namespace {

// What the helper thread does with the box and what it sees there.
struct BoxVisit {
  std::wstring title;
  int pressFirst = 0;  // a button pressed before the answer (Help), or 0
  int answer = 0;
  bool found = false;
  std::wstring text;
  bool hadPressFirstButton = false;
  bool openAfterPressFirst = false;
};

HWND WaitForBox(const std::wstring& title) {
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (const HWND box = FindWindowW(L"#32770", title.c_str())) return box;
    Sleep(25);
  }
  return nullptr;
}

BOOL CALLBACK TakeStaticText(HWND child, LPARAM context) {
  wchar_t className[32] = {};
  wchar_t text[512] = {};
  GetClassNameW(child, className, 32);
  GetWindowTextW(child, text, 512);
  if (lstrcmpiW(className, L"Static") != 0 || text[0] == L'\0') return TRUE;
  *reinterpret_cast<std::wstring*>(context) = text;
  return FALSE;
}

void Press(HWND box, int button) {
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
}

DWORD WINAPI AnswerBox(void* context) {
  auto& visit = *static_cast<BoxVisit*>(context);
  const HWND box = WaitForBox(visit.title);
  if (box == nullptr) return 0;
  visit.found = true;
  EnumChildWindows(box, TakeStaticText, reinterpret_cast<LPARAM>(&visit.text));
  if (visit.pressFirst != 0) {
    visit.hadPressFirstButton = GetDlgItem(box, visit.pressFirst) != nullptr;
    Press(box, visit.pressFirst);
    Sleep(300);
    visit.openAfterPressFirst = IsWindow(box) != FALSE;
  }
  Press(box, visit.answer);
  return 0;
}

class MessageBoxesTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!win32_tests::HaveDisplay()) GTEST_SKIP() << win32_tests::kNoDisplay;
  }

  // Shows the box while the helper thread answers it.
  int ShowAnswered(BoxVisit& visit, const std::string& text, const std::string& title,
                   std::uint32_t style, const std::string& helpFile = "", long context = 0) {
    visit.title = win32::ToUtf16(title);
    const win32::UniqueHandle helper(CreateThread(nullptr, 0, AnswerBox, &visit, 0, nullptr));
    const int answer = boxes_.Show(text, title, style, helpFile, context);
    WaitForSingleObject(helper.Get(), 10000);
    return answer;
  }

  win32::Win32MessageBoxes boxes_;
};

TEST_F(MessageBoxesTest, ShowsTheTextAndTitleAndReturnsTheButtonPressed) {
  struct Case {
    std::uint32_t style;
    int press;
  };
  const Case cases[] = {
      {platform::kMbOk | platform::kMbIconExclamation, platform::kIdOk},
      {platform::kMbYesNo, platform::kIdNo},
      {platform::kMbAbortRetryIgnore | platform::kMbDefButton2 | platform::kMbIconExclamation,
       platform::kIdIgnore},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    BoxVisit visit;
    visit.answer = c.press;
    const std::string title = "VELTA/Word 連携翻訳 " + std::to_string(c.style);
    const int answer =
        ShowAnswered(visit, "連携翻訳のｾｯﾄｱｯﾌﾟが終了しました。\r\n2行目", title, c.style);
    ASSERT_TRUE(visit.found);
    EXPECT_EQ(visit.text, L"連携翻訳のｾｯﾄｱｯﾌﾟが終了しました。\r\n2行目");
    EXPECT_EQ(answer, c.press);
  }
}

// Wine 8 ignores a press of a box's Help button ("not supported yet"), so
// here this shows only that the button is there and is no answer; on Windows
// the press also reaches the help callback.
TEST_F(MessageBoxesTest, HelpButtonIsNoAnswerAndLeavesTheBoxOpen) {
  BoxVisit visit;
  visit.pressFirst = IDHELP;
  visit.answer = platform::kIdRetry;
  const int answer =
      ShowAnswered(visit, "Word is running.", "VELTA/Word Translation help",
                   platform::kMbAbortRetryIgnore | platform::kMbIconExclamation | platform::kMbHelp,
                   "C:\\nowhere\\velta13.chm>main", 52330);
  ASSERT_TRUE(visit.found);
  EXPECT_TRUE(visit.hadPressFirstButton);
  EXPECT_TRUE(visit.openAfterPressFirst);
  EXPECT_EQ(answer, platform::kIdRetry);
  boxes_.CloseAllHelp();
}

TEST_F(MessageBoxesTest, HelpForAMissingFileOpensNothing) {
  EXPECT_FALSE(boxes_.ShowHelpContext("C:\\nowhere\\velta13.chm>main", 50307));
  boxes_.CloseAllHelp();
}

}  // namespace
