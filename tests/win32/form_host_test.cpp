// The form host: a real hidden top-level window that reports to the program
// and goes only when the program says so.
#include <gtest/gtest.h>

#include "platform/win32/win32.h"
#include "platform/win32/win32_form_host.h"
#include "recording_events.h"
#include "test_support.h"

namespace {

using Log = std::vector<std::string>;

platform::FormSpec DesignedForm(bool withCancel) {
  platform::FormSpec spec;
  spec.caption = "連携翻訳のｾｯﾄｱｯﾌﾟ";
  spec.width = 4455;
  spec.height = 4965;
  platform::ControlSpec ok{"cmdOK", platform::ControlKind::Button, 480, 4440, 1095, 375, "OK"};
  ok.isDefault = true;
  spec.controls.push_back(ok);
  if (withCancel) {
    platform::ControlSpec cancel{
        "cmdCancel", platform::ControlKind::Button, 1680, 4440, 1095, 375, "Cancel", 1};
    cancel.isCancel = true;
    spec.controls.push_back(cancel);
  }
  return spec;
}

std::wstring Title(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

int ScreenDpi(int axis) {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, axis);
  ReleaseDC(nullptr, screen);
  return dpi;
}

class FormHostTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!win32_tests::HaveDisplay()) GTEST_SKIP() << win32_tests::kNoDisplay;
  }
  HWND Create(bool withCancel = true) {
    const auto window = host_.Create(DesignedForm(withCancel), events_);
    return window ? reinterpret_cast<HWND>(*window) : nullptr;
  }

  win32::Win32FormHost host_;
  win32_tests::RecordingEvents events_;
};

TEST_F(FormHostTest, CreatesHiddenFixedTopLevelWindowOfTheDesignedSize) {
  const HWND window = Create();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_EQ(GetAncestor(window, GA_PARENT), GetDesktopWindow());
  EXPECT_EQ(Title(window), L"連携翻訳のｾｯﾄｱｯﾌﾟ");
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU), WS_CAPTION | WS_SYSMENU);
  EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0);

  RECT client{};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 4455 / (1440 / ScreenDpi(LOGPIXELSX)));
  EXPECT_EQ(client.bottom, 4965 / (1440 / ScreenDpi(LOGPIXELSY)));
}

TEST_F(FormHostTest, PlacementIsTheWindowInTwipsCentredOnTheWorkArea) {
  const HWND window = Create();
  ASSERT_NE(window, nullptr);
  RECT frame{};
  GetWindowRect(window, &frame);
  const int twips = 1440 / ScreenDpi(LOGPIXELSX);
  const platform::FormPlacement placement = host_.Placement();
  EXPECT_EQ(placement.left, frame.left * twips);
  EXPECT_EQ(placement.width, (frame.right - frame.left) * twips);

  RECT workArea{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
  EXPECT_NEAR(frame.left + frame.right, workArea.left + workArea.right, 1);
  EXPECT_NEAR(frame.top + frame.bottom, workArea.top + workArea.bottom, 1);
}

TEST_F(FormHostTest, FormLevelCallsShowAndRetitleWhileControlCallsDoNoHarm) {
  const HWND window = Create();
  ASSERT_NE(window, nullptr);
  host_.SetVisible("", true);
  EXPECT_TRUE(IsWindowVisible(window));
  host_.SetCaption("", "Setup Application Translation");
  EXPECT_EQ(Title(window), L"Setup Application Translation");

  host_.SetVisible("chkWord", false);
  host_.SetEnabled("cmdOK", false);
  host_.SetChecked("chkWord", true);
  host_.SetCaption("noSuchControl", "x");
  EXPECT_FALSE(host_.IsChecked("noSuchControl"));
  EXPECT_EQ(Title(window), L"Setup Application Translation");
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_TRUE(IsWindowEnabled(window));

  host_.SetVisible("", false);
  EXPECT_FALSE(IsWindowVisible(window));
}

TEST_F(FormHostTest, CloseIsReportedAndTheWindowStaysUntilDestroyed) {
  const HWND window = Create();
  ASSERT_NE(window, nullptr);
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(events_.log, Log{"close"});
  EXPECT_TRUE(IsWindow(window));

  host_.Destroy();
  EXPECT_FALSE(IsWindow(window));
  host_.Destroy();
  host_.RunUntilClosed();  // returns at once: there is no form
}

TEST_F(FormHostTest, MessageLoopEndsWhenTheProgramDestroysTheFormOnClose) {
  const HWND window = Create();
  ASSERT_NE(window, nullptr);
  events_.onClose = [this] { host_.Destroy(); };
  PostMessageW(window, WM_CLOSE, 0, 0);
  host_.RunUntilClosed();
  EXPECT_EQ(events_.log, Log{"close"});
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(FormHostTest, KeysReachTheProgramAndEscPressesCancelOrCloses) {
  struct Case {
    bool withCancel;
    bool swallow;
    WPARAM key;
    Log expected;
  };
  const Case cases[] = {
      {true, false, VK_F1, {"key 112 0"}},
      {true, true, VK_F1, {"key 112 0"}},
      {true, false, VK_ESCAPE, {"key 27 0", "click cmdCancel"}},
      {false, false, VK_ESCAPE, {"key 27 0", "close"}},
      {true, true, VK_ESCAPE, {"key 27 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.key << (c.withCancel ? " cancel" : "") << (c.swallow ? " swallowed" : ""));
    const HWND window = Create(c.withCancel);
    ASSERT_NE(window, nullptr);
    events_.log.clear();
    events_.swallowKeys = c.swallow;
    SendMessageW(window, WM_KEYDOWN, c.key, 1);
    EXPECT_EQ(events_.log, c.expected);
    host_.Destroy();
  }
}

}  // namespace
