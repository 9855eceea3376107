#include "office_standin.h"

#include "standin_processes.h"

namespace win32_tests {
namespace {

constexpr wchar_t kSettingsKey[] = L"Software\\LinkPrepStandIns\\Office";
constexpr DWORD kPatience = 5000;

}  // namespace

std::string Failure(const platform::AutomationResult& result) {
  // A null result means success and gives ""; otherwise the code and the text are joined by one
  // blank, so code 5 with text "x" gives "5 x".
  return result ? std::to_string(result->code) + " " + result->text : "";
}

void OfficeStandInTest::SetUpTestSuite() {
  ASSERT_EQ(RunToEnd(OfficeStubCommand("/regserver Word 11")), 0u);
  ASSERT_EQ(RunToEnd(OfficeStubCommand("/regserver Excel 11")), 0u);
}

void OfficeStandInTest::TearDownTestSuite() {
  RunToEnd(OfficeStubCommand("/unregserver Word 11"));
  RunToEnd(OfficeStubCommand("/unregserver Excel 11"));
}

void OfficeStandInTest::SetUp() {
  const std::wstring folder = win32::ToUtf16(scratch_.Path());
  // The size is in bytes and counts the terminating NUL, so a 10-character folder takes 22 bytes.
  RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"StateFolder", REG_SZ, folder.c_str(),
                  static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
}

void OfficeStandInTest::TearDown() {
  for (const wchar_t* name : {L"StateFolder", L"RefuseWord", L"RefuseExcel"}) {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, name);
  }
  EXPECT_TRUE(WaitUntil([] { return !ProgramRunning(L"officestub.exe"); }, kPatience))
      << "a server ends once its client has let go";
}

void OfficeStandInTest::Refuse(const wchar_t* setting, DWORD refusal) {
  RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, setting, REG_DWORD, &refusal, sizeof refusal);
}

std::unique_ptr<platform::OfficeApplication> OfficeStandInTest::Start(const std::string& progId) {
  platform::SysError error;
  auto application = automation_.Start(progId, error);
  EXPECT_TRUE(application) << error.code << " " << error.text;
  return application;
}

std::string OfficeStandInTest::AddInFile(const std::string& name) const {
  return ReadBytes(scratch_ / name);
}

std::string OfficeStandInTest::NewAddIn(const std::string& name) const {
  WriteBytes(scratch_ / name, "add-in");
  return scratch_ / name;
}

}  // namespace win32_tests
