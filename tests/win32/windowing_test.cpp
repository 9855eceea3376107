// Named mutexes and top-level windows through the windowing adapter, on a
// window made by the form host as the program makes it.
#include <gtest/gtest.h>

#include "platform/win32/win32.h"
#include "platform/win32/win32_form_host.h"
#include "platform/win32/win32_windowing.h"
#include "recording_events.h"
#include "test_support.h"

namespace {

using platform::WindowHandle;

// The property name that the property test sets and reads back on the form.
constexpr char kInstanceName[] = "Velta130.SetupAppTrans";
using Outcome = platform::MutexCreation::Outcome;

TEST(WindowingMutexTest, ACreateTellsWhetherTheMutexExistedWhileAnyHandleIsOpen) {
  win32::Win32Windowing windowing;
  // The process id makes the name unique to this run, so a mutex left by another run cannot turn
  // the first Created into AlreadyExisted.
  const std::string name = "LinkPrepWin32Tests.Mutex." + std::to_string(GetCurrentProcessId());
  const auto first = windowing.CreateMutex(name, true);
  ASSERT_EQ(first.outcome, Outcome::Created);
  const auto second = windowing.CreateMutex(name, true);
  ASSERT_EQ(second.outcome, Outcome::AlreadyExisted);
  // Each create opens its own handle to the same mutex, and each handle is closed separately.
  EXPECT_NE(second.handle, first.handle);

  windowing.CloseHandle(first.handle);
  const auto third = windowing.CreateMutex(name, true);
  // The mutex lives while any handle is open, whichever handle created it.
  EXPECT_EQ(third.outcome, Outcome::AlreadyExisted) << "one handle is still open";
  windowing.CloseHandle(third.handle);
  windowing.CloseHandle(second.handle);
  const auto again = windowing.CreateMutex(name, true);
  // The name is free again only after every handle is closed.
  EXPECT_EQ(again.outcome, Outcome::Created);
  windowing.CloseHandle(again.handle);
}

// A name that is taken by another kind of object cannot be a mutex: the
// system says "invalid handle", which is told apart from other failures.
TEST(WindowingMutexTest, ANameHeldByAnEventIsAnotherObjects) {
  win32::Win32Windowing windowing;
  const std::wstring name = L"LinkPrepWin32Tests.Event." + std::to_wstring(GetCurrentProcessId());
  const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, name.c_str());
  ASSERT_NE(event, nullptr);
  const auto created = windowing.CreateMutex(win32::ToUtf8(name), true);
  // A name held by an event makes mutex creation fail as an invalid handle. The adapter reports
  // this as OtherObject with a zero handle.
  EXPECT_EQ(created.outcome, Outcome::OtherObject);
  EXPECT_EQ(created.handle, 0u);
  CloseHandle(event);
}

class WindowingTest : public testing::Test {
 protected:
  void SetUp() override {
    // Without a display the window tests are skipped, not failed.
    if (!win32_tests::HaveDisplay()) GTEST_SKIP() << win32_tests::kNoDisplay;
    platform::FormDesign design;
    design.caption = "LinkPrep windowing test";
    const auto created = host_.Create(design, events_);
    ASSERT_TRUE(created);
    window_ = *created;
  }

  // Turns the adapter's handle back into an HWND for direct Win32 calls.
  HWND Hwnd() const { return reinterpret_cast<HWND>(window_); }

  win32::Win32Windowing windowing_;
  win32::Win32FormHost host_;
  win32_tests::RecordingEvents events_;
  WindowHandle window_ = 0;
};

TEST_F(WindowingTest, PropertyMarksTheWindowByName) {
  // A property that was never set reads as 0.
  EXPECT_EQ(windowing_.GetProp(window_, kInstanceName), 0);
  ASSERT_TRUE(windowing_.SetProp(window_, kInstanceName, 1));
  EXPECT_EQ(windowing_.GetProp(window_, kInstanceName), 1);
  // Lookup is by exact name, so a name with a different prefix reads 0.
  EXPECT_EQ(windowing_.GetProp(window_, "Velta120.SetupAppTrans"), 0);
  // The property is removed with RemovePropW so the window keeps no leftover mark.
  RemovePropW(Hwnd(), win32::ToUtf16(kInstanceName).c_str());
}

TEST_F(WindowingTest, EnumerationSeesTheHiddenFormPassesTheValueAndStopsOnFalse) {
  bool found = false;
  long passed = 0;
  windowing_.EnumTopLevelWindows(
      [&](WindowHandle window, long value) {
        passed = value;
        // found stays true once the form is seen, and returning !found stops the walk there.
        found = found || window == window_;
        return !found;
      },
      1);
  EXPECT_TRUE(found);
  // The value given to the enumeration reaches the callback unchanged.
  EXPECT_EQ(passed, 1);

  int visits = 0;
  windowing_.EnumTopLevelWindows(
      [&](WindowHandle, long) {
        ++visits;
        return false;
      },
      1);
  // A false return from the first callback ends the walk, so exactly one window is visited.
  EXPECT_EQ(visits, 1);
}

TEST_F(WindowingTest, FindsTopLevelWindowByClassAlone) {
  wchar_t className[256] = {};
  // The class name is read from the window itself, so the test does not depend on which class the
  // form host registered.
  ASSERT_GT(GetClassNameW(Hwnd(), className, 256), 0);
  EXPECT_EQ(windowing_.FindWindowByClass(win32::ToUtf8(className)), window_);
  // An unmatched class gives 0, which reads as false.
  EXPECT_FALSE(windowing_.FindWindowByClass("AdobeAcrobat"));
}

TEST_F(WindowingTest, MinimiseAndRestore) {
  windowing_.ShowWindow(window_, SW_MINIMIZE);
  EXPECT_TRUE(windowing_.IsIconic(window_));
  // Minimising uses the Win32 constant directly, while restoring uses the adapter's kSwRestore.
  windowing_.ShowWindow(window_, platform::kSwRestore);
  EXPECT_FALSE(windowing_.IsIconic(window_));
}

TEST_F(WindowingTest, InsertAfterMinusOneMakesTheWindowTopmost) {
  // -1 is the value of HWND_TOPMOST. With NOMOVE and NOSIZE, only the z-order changes.
  ASSERT_TRUE(windowing_.SetWindowPos(window_, -1, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
  EXPECT_TRUE(GetWindowLongW(Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(WindowingTest, WindowBelongsToTheThreadThatMadeIt) {
  // SetUp made the window on this same thread.
  EXPECT_EQ(windowing_.WindowThreadId(window_), GetCurrentThreadId());
}

}  // namespace
