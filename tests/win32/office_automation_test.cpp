// Office automation through the adapter, with the Office stand-in playing
// Word and Excel: the add-in lists it keeps show what the calls did.
#include <gtest/gtest.h>

#include "platform/win32/win32.h"
#include "platform/win32/win32_automation.h"
#include "standin_processes.h"
#include "test_support.h"

namespace {

using win32_tests::OfficeStubCommand;
using win32_tests::RunToEnd;

constexpr wchar_t kSettingsKey[] = L"Software\\LinkPrepStandIns\\Office";
constexpr DWORD kPatience = 5000;

void SetSetting(const wchar_t* name, DWORD type, const void* data, DWORD size) {
  RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, name, type, data, size);
}

// The error of a call, "" when it succeeded.
std::string Failure(const platform::AutomationResult& result) {
  return result ? std::to_string(result->code) + " " + result->text : "";
}

class OfficeAutomationTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(RunToEnd(OfficeStubCommand("/regserver Word 11")), 0u);
    ASSERT_EQ(RunToEnd(OfficeStubCommand("/regserver Excel 11")), 0u);
  }
  static void TearDownTestSuite() {
    RunToEnd(OfficeStubCommand("/unregserver Word 11"));
    RunToEnd(OfficeStubCommand("/unregserver Excel 11"));
  }

  void SetUp() override {
    const std::wstring folder = win32::ToUtf16(scratch_.Path());
    SetSetting(L"StateFolder", REG_SZ, folder.c_str(),
               static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
  }
  void TearDown() override {
    for (const wchar_t* name : {L"StateFolder", L"RefuseWord", L"RefuseExcel"}) {
      RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, name);
    }
    EXPECT_TRUE(win32_tests::WaitUntil(
        [] { return !win32_tests::ProgramRunning(L"officestub.exe"); }, kPatience))
        << "a server ends once its client has let go";
  }

  std::unique_ptr<platform::OfficeApplication> Start(const std::string& progId) {
    platform::SysError error;
    auto application = automation_.Start(progId, error);
    EXPECT_TRUE(application) << error.code << " " << error.text;
    return application;
  }
  std::string AddInFile(const std::string& name) { return win32_tests::ReadBytes(scratch_ / name); }
  std::string NewAddIn(const std::string& name) {
    win32_tests::WriteBytes(scratch_ / name, "add-in");
    return scratch_ / name;
  }

  win32::Win32OfficeAutomation automation_;
  win32_tests::ScratchFolder scratch_;
};

TEST_F(OfficeAutomationTest, WordAddsWalksAndDeletesItsAddIns) {
  const std::string other = "C:\\Office\\Startup\\Other.dot";
  win32_tests::WriteBytes(scratch_ / "word-addins.txt", "0 " + other + "\r\n");
  const std::string velta = NewAddIn("VELTA130.dot");
  auto word = Start("Word.Application");
  ASSERT_TRUE(word);
  platform::SysError error;

  ASSERT_TRUE(word->AddAddIn(velta, true, error)) << error.text;
  EXPECT_EQ(AddInFile("word-addins.txt"), "0 " + other + "\r\n1 " + velta + "\r\n");
  EXPECT_EQ(word->AddInCount(error), 2);
  EXPECT_EQ(word->AddInName(1, error), "Other.dot");
  EXPECT_EQ(word->AddInName(2, error), "VELTA130.dot");

  EXPECT_EQ(Failure(word->DeleteAddIn(2)), "");
  EXPECT_EQ(AddInFile("word-addins.txt"), "0 " + other + "\r\n");
  EXPECT_EQ(word->AddInCount(error), 1);
  EXPECT_EQ(Failure(word->Quit()), "");
}

TEST_F(OfficeAutomationTest, WordErrorsComeBackWithTheirCodeAndDescription) {
  auto word = Start("Word.Application");
  ASSERT_TRUE(word);
  platform::SysError error;
  EXPECT_FALSE(word->AddAddIn(scratch_ / "Missing.dot", true, error));
  EXPECT_EQ(error.code, 0x800A1436u) << "Word's 5174, file not found";
  EXPECT_NE(error.text.find("Missing.dot"), std::string::npos) << error.text;
  EXPECT_EQ(AddInFile("word-addins.txt"), "") << "nothing listed";

  error = {};
  EXPECT_FALSE(word->AddInName(1, error)) << "an empty list";
  EXPECT_EQ(error.code, 0x800A1735u) << "Word's 5941, no such member";
  EXPECT_FALSE(error.text.empty());
  EXPECT_EQ(Failure(word->Quit()), "");
}

TEST_F(OfficeAutomationTest, ExcelListsAnAddedAddInThatIsInstalledOnlyWhenSet) {
  const std::string velta = NewAddIn("VELTA130.xla");
  auto excel = Start("Excel.Application");
  ASSERT_TRUE(excel);
  platform::SysError error;

  ASSERT_TRUE(excel->AddAddIn(velta, true, error)) << error.text;
  EXPECT_EQ(AddInFile("excel-addins.txt"), "0 " + velta + "\r\n");
  EXPECT_EQ(Failure(excel->SetAddInInstalled(1, true)), "");
  EXPECT_EQ(AddInFile("excel-addins.txt"), "1 " + velta + "\r\n");
  EXPECT_EQ(Failure(excel->SetAddInInstalled(1, false)), "");
  EXPECT_EQ(AddInFile("excel-addins.txt"), "0 " + velta + "\r\n");
  EXPECT_EQ(Failure(excel->AddWorkbook()), "");

  const auto deleted = excel->DeleteAddIn(1);
  ASSERT_TRUE(deleted) << "Excel's add-ins have no Delete";
  EXPECT_EQ(deleted->code, static_cast<std::uint32_t>(DISP_E_UNKNOWNNAME));
  EXPECT_EQ(Failure(excel->Quit()), "");
}

TEST_F(OfficeAutomationTest, ApplicationThatRefusesToStartGivesTheComError) {
  const struct {
    const char* progId;
    const wchar_t* setting;
    DWORD refusal;
    HRESULT code;
  } cases[] = {
      {"Word.Application", L"RefuseWord", 1, CO_E_SERVER_EXEC_FAILURE},
      {"Excel.Application", L"RefuseExcel", static_cast<DWORD>(E_ACCESSDENIED), E_ACCESSDENIED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.progId);
    SetSetting(c.setting, REG_DWORD, &c.refusal, sizeof c.refusal);
    platform::SysError error;
    EXPECT_EQ(automation_.Start(c.progId, error), nullptr);
    EXPECT_EQ(error.code, static_cast<std::uint32_t>(c.code));
    // Wine has no text for CO_E_SERVER_EXEC_FAILURE ("Server execution failed").
    if (c.code != CO_E_SERVER_EXEC_FAILURE) {
      EXPECT_FALSE(error.text.empty());
    }
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, c.setting);
  }
}

}  // namespace
