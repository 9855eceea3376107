// The Word coordination from end to end on the real machine: an unattended
// installation into a folder of its own and its removal, with the Office
// stand-in playing Word 2003. The install record and Word's add-in list show
// what each run did.
#include <gtest/gtest.h>

#include <iostream>

#include "core/last_error.h"
#include "platform/win32/win32.h"
#include "platform/win32/win32_platform.h"
#include "standin_processes.h"
#include "core/global_settings.h"
#include "test_support.h"
#include "word/word_setup.h"

namespace {

using win32_tests::OfficeStubCommand;
using win32_tests::RunToEnd;

constexpr wchar_t kStandInKey[] = L"Software\\LinkPrepStandIns\\Office";
constexpr wchar_t kProductKey[] = L"SOFTWARE\\Meridon\\VELTA\\V13.0";
constexpr wchar_t kRecordKey[] = L"SOFTWARE\\Meridon\\VELTA\\V13.0\\CLIENT\\INSTALLINFO";

// The recorded folder, or "(none)".
std::string Record() {
  wchar_t text[260] = {};
  DWORD size = sizeof text;
  if (RegGetValueW(HKEY_CURRENT_USER, kRecordKey, L"MS-Word", RRF_RT_REG_SZ, nullptr, text,
                   &size) != ERROR_SUCCESS) {
    return "(none)";
  }
  return win32::ToUtf8(text);
}

class WordCoordinationTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(RunToEnd(OfficeStubCommand("/regserver Word 11")), 0u); }
  static void TearDownTestSuite() { RunToEnd(OfficeStubCommand("/unregserver Word 11")); }

  void SetUp() override {
    const std::wstring state = win32::ToUtf16(scratch_.Path());
    RegSetKeyValueW(HKEY_CURRENT_USER, kStandInKey, L"StateFolder", REG_SZ, state.c_str(),
                    static_cast<DWORD>((state.size() + 1) * sizeof(wchar_t)));
    HKEY product = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, kProductKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                    &product, nullptr);
    RegCloseKey(product);
    win32_tests::WriteBytes(shipped_, "template 13");
    CreateDirectoryW(win32::ToUtf16(folder_).c_str(), nullptr);
    GlobalSettings = {};
    GlobalSettings.WordVersion = "11.0";
    GlobalSettings.CmdLineMode = true;
    ClearLastError();
    platform::Install(&machine_.services);
  }
  void TearDown() override {
    DeleteFileW(win32::ToUtf16(shipped_).c_str());
    RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\Meridon");
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kStandInKey, L"StateFolder");
    GlobalSettings = {};
  }

  std::string AddInList() { return win32_tests::ReadBytes(scratch_ / "word-addins.txt"); }
  void Report(const char* when) {
    std::cout << "  " << when << ": MS-Word = " << Record() << "; Word's add-ins = [" << AddInList()
              << "]\n";
  }

  win32_tests::ScratchFolder scratch_;
  const std::string shipped_ = win32_tests::TestProgramFolder() + "\\VELTA130.dot";
  const std::string folder_ = scratch_ / "Addins";
  win32::Win32Platform machine_;
};

TEST_F(WordCoordinationTest, UnattendedInstallIntoAFolderAndItsRemoval) {
  const std::string placed = folder_ + "\\VELTA130.dot";
  Report("before");
  GlobalSettings.WordInstallInfo = folder_;
  bool install = true;
  std::string message;
  ASSERT_EQ(WordSetup(install, message), 0) << message;
  Report("after -W folder");
  EXPECT_EQ(win32_tests::ReadBytes(placed), "template 13");
  EXPECT_EQ(Record(), folder_);
  EXPECT_EQ(AddInList(), "1 " + placed + "\r\n");

  GlobalSettings.WordInstallInfo = "";
  install = false;
  ASSERT_EQ(WordSetup(install, message), 0) << message;
  Report("after U -W");
  EXPECT_EQ(GetFileAttributesW(win32::ToUtf16(placed).c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(Record(), "(none)");
  EXPECT_EQ(AddInList(), "");
}

// A folder typed relative to the current directory, which start-up makes
// the product's system folder: the template goes there, the record keeps it
// as typed and Word's list names it in full, as Word could not take it from
// its own current directory.
TEST_F(WordCoordinationTest, ARelativeFolderIsTakenFromTheCurrentDirectory) {
  const std::string placed = folder_ + "\\VELTA130.dot";
  const std::string previous = machine_.files.CurrentDirectory();
  ASSERT_FALSE(machine_.files.SetCurrentDirectory(scratch_.Path()));
  GlobalSettings.WordInstallInfo = ".\\Addins\\";
  bool install = true;
  std::string message;
  const std::int16_t installed = WordSetup(install, message);
  const std::string record = Record();
  const std::string list = AddInList();
  GlobalSettings.WordInstallInfo = "";
  install = false;
  const std::int16_t removed = WordSetup(install, message);
  static_cast<void>(machine_.files.SetCurrentDirectory(previous));
  EXPECT_EQ(installed, 0) << message;
  EXPECT_EQ(record, ".\\Addins\\");
  EXPECT_EQ(list, "1 " + placed + "\r\n");
  EXPECT_EQ(removed, 0) << message;
  EXPECT_EQ(GetFileAttributesW(win32::ToUtf16(placed).c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(WordCoordinationTest, AWordThatWillNotStartIsReportedWithTheErrorLine) {
  const DWORD refuse = 0x80070005;  // access denied: Wine has a text for it
  RegSetKeyValueW(HKEY_CURRENT_USER, kStandInKey, L"RefuseWord", REG_DWORD, &refuse, sizeof refuse);
  GlobalSettings.WordInstallInfo = folder_;
  bool install = true;
  std::string message;
  EXPECT_EQ(WordSetup(install, message), -1);
  std::cout << "  Word refused: " << message << "\n";
  RegDeleteKeyValueW(HKEY_CURRENT_USER, kStandInKey, L"RefuseWord");
  EXPECT_NE(message.find("Error："), std::string::npos) << message;
  EXPECT_EQ(Record(), folder_) << "the file was placed and the record written before Word";
}

}  // namespace
