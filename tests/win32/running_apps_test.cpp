// What the program takes for a running Office application or Reader: the
// versioned class in the running-object table, a window of Reader's class.
// The stand-ins play the running applications.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/win32/win32.h"
#include "platform/win32/win32_automation.h"
#include "platform/win32/win32_windowing.h"
#include "standin_processes.h"
#include "test_support.h"

namespace {

using win32_tests::ChildProcess;
using win32_tests::OfficeStubCommand;
using win32_tests::ReaderWindowCommand;
using win32_tests::RunToEnd;
using win32_tests::WaitUntil;

constexpr DWORD kPatience = 5000;

class RunningOfficeTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(RunToEnd(OfficeStubCommand("/regserver Excel 11 12")), 0u);
    ASSERT_EQ(RunToEnd(OfficeStubCommand("/regserver Word 11")), 0u);
  }
  static void TearDownTestSuite() {
    // The results are ignored so that tear-down still runs after a setup that failed part way.
    RunToEnd(OfficeStubCommand("/unregserver Excel 11 12"));
    RunToEnd(OfficeStubCommand("/unregserver Word 11"));
  }

  // An instance shows up in the running-object table only some time after its process starts, so
  // IsRunning is polled for up to kPatience instead of being asked once.
  bool BecomesRunning(const std::string& className) {
    return WaitUntil([&] { return automation_.IsRunning(className); }, kPatience);
  }

  win32::Win32OfficeAutomation automation_;
};

TEST_F(RunningOfficeTest, InstanceRunsUnderItsOwnVersionUntilStopped) {
  EXPECT_FALSE(automation_.IsRunning("Excel.Application.11")) << "registered, nothing running";
  ChildProcess excel(OfficeStubCommand("/run Excel 11 30"));
  ASSERT_TRUE(excel.Started());
  ASSERT_TRUE(BecomesRunning("Excel.Application.11"));
  // Only the exact versioned class of the running instance is found, not another version of it or
  // another name.
  EXPECT_FALSE(automation_.IsRunning("Excel.Application.12"));
  EXPECT_FALSE(automation_.IsRunning("Word.Application.11"));

  EXPECT_EQ(RunToEnd(OfficeStubCommand("/stop Excel 11")), 0u);
  EXPECT_EQ(excel.WaitForExit(kPatience), 0u);
  EXPECT_FALSE(automation_.IsRunning("Excel.Application.11"));
  EXPECT_EQ(RunToEnd(OfficeStubCommand("/stop Excel 11")), 2u) << "nothing left to stop";
}

TEST_F(RunningOfficeTest, RunningInstanceIsNotFoundWhileItsClassIsUnregistered) {
  ChildProcess excel(OfficeStubCommand("/run Excel 11 30"));
  ASSERT_TRUE(BecomesRunning("Excel.Application.11"));
  // Only the registration goes while the instance keeps running, yet IsRunning turns false, so the
  // lookup depends on the class being registered.
  ASSERT_EQ(RunToEnd(OfficeStubCommand("/unregserver Excel 11")), 0u);
  EXPECT_FALSE(automation_.IsRunning("Excel.Application.11"));
  ASSERT_EQ(RunToEnd(OfficeStubCommand("/regserver Excel 11 12")), 0u);
  EXPECT_TRUE(automation_.IsRunning("Excel.Application.11"))
      << "the same instance, registered again";
  EXPECT_EQ(RunToEnd(OfficeStubCommand("/stop Excel 11")), 0u);
  EXPECT_EQ(excel.WaitForExit(kPatience), 0u);
}

TEST_F(RunningOfficeTest, ClosingItsWindowEndsTheInstance) {
  // Under Wine the instance's window needs an X display, so without one the test is skipped.
  if (!win32_tests::HaveDisplay()) GTEST_SKIP() << win32_tests::kNoDisplay;
  ChildProcess word(OfficeStubCommand("/run Word 11 30"));
  ASSERT_TRUE(BecomesRunning("Word.Application.11"));
  HWND window = FindWindowW(L"LinkPrepStandIns.Office", nullptr);
  ASSERT_NE(window, nullptr);
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(word.WaitForExit(kPatience), 0u);
  EXPECT_FALSE(automation_.IsRunning("Word.Application.11"));
}

TEST(ReaderWindowTest, WindowIsFoundByItsClassWhileTheProgramRuns) {
  if (!win32_tests::HaveDisplay()) GTEST_SKIP() << win32_tests::kNoDisplay;
  struct Case {
    const char* how;
    std::string arguments;
    std::function<void(HWND)> stop;
  };
  const Case cases[] = {
      {"stop event", "30", [](HWND) { EXPECT_EQ(RunToEnd(ReaderWindowCommand("/stop")), 0u); }},
      {"window closed", "30", [](HWND window) { PostMessageW(window, WM_CLOSE, 0, 0); }},
      {"time limit", "1", [](HWND) {}},
  };
  win32::Win32Windowing windowing;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    ChildProcess process(ReaderWindowCommand(c.arguments));
    std::optional<platform::WindowHandle> window;
    // The lambda stores what it finds in window, so the handle is still there for c.stop after the
    // wait.
    ASSERT_TRUE(WaitUntil(
        [&] { return (window = windowing.FindWindowByClass("AdobeAcrobat")).has_value(); },
        kPatience));
    c.stop(reinterpret_cast<HWND>(*window));
    EXPECT_EQ(process.WaitForExit(kPatience), 0u);
    EXPECT_FALSE(windowing.FindWindowByClass("AdobeAcrobat"));
  }
  // Once every case is done, a stop request finds no instance running.
  EXPECT_EQ(RunToEnd(ReaderWindowCommand("/stop")), 2u) << "nothing left to stop";
}

}  // namespace
