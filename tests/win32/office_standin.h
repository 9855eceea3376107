#pragma once
// The Office stand-in registered as Word 11 and Excel 11 for a test suite,
// keeping its add-in lists in each test's scratch folder, and the adapter
// that drives it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/win32/win32.h"
#include "platform/win32/win32_automation.h"
#include "test_support.h"

namespace win32_tests {

// The error of an automation call, "" when it succeeded.
std::string Failure(const platform::AutomationResult& result);

class OfficeStandInTest : public testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  // Waits until the servers have ended, so that the next test starts afresh.
  void TearDown() override;

  // The application does not start: setting "RefuseWord" or "RefuseExcel",
  // refusal 1 (server execution failed) or the error code.
  static void Refuse(const wchar_t* setting, DWORD refusal);
  std::unique_ptr<platform::OfficeApplication> Start(const std::string& progId);
  // The add-in list the stand-in keeps ("word-addins.txt", "excel-addins.txt").
  std::string AddInFile(const std::string& name) const;
  // A new add-in file in the scratch folder; its path.
  std::string NewAddIn(const std::string& name) const;

  win32::Win32OfficeAutomation automation_;
  ScratchFolder scratch_;
};

}  // namespace win32_tests
