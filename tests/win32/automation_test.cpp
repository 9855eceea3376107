// Office automation where no Office is installed: nothing runs, nothing starts.
#include <gtest/gtest.h>

#include "platform/win32/win32.h"
#include "platform/win32/win32_automation.h"

namespace {

// IsRunning must say no for both ProgIDs: the first is not expected to be registered at all, and
// the second is registered but never started.
TEST(AutomationTest, UnregisteredOrNotRunningClassesAreNotRunning) {
  win32::Win32OfficeAutomation automation;
  EXPECT_FALSE(automation.IsRunning("Word.Application.11"));
  EXPECT_FALSE(automation.IsRunning("Scripting.FileSystemObject")) << "registered, not running";
}

// When the ProgID cannot be mapped to a class, Start returns null and puts the COM status
// CO_E_CLASSSTRING into the unsigned code field.
TEST(AutomationTest, StartOfAnUnregisteredApplicationGivesTheComError) {
  win32::Win32OfficeAutomation automation;
  platform::SysError error;
  EXPECT_EQ(automation.Start("LinkPrep.NoSuchApplication", error), nullptr);
  EXPECT_EQ(error.code, static_cast<std::uint32_t>(CO_E_CLASSSTRING));
}

}  // namespace
