// Excel automation through the adapter, with the Office stand-in playing
// Excel 2003 as the program drives it: its add-in list, the files, and the
// "Add-in Manager" values Excel keeps for add-ins listed but not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/registry.h"
#include "office_standin.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_shell_folders.h"
#include "standin_processes.h"

namespace {

using win32::ToUtf16;
using win32::ToUtf8;
using win32_tests::Failure;

// The tests expect add-ins that are listed but not installed to be remembered under this
// HKEY_CURRENT_USER key. Each test starts and ends with the key deleted.
constexpr char kAddInManagerKey[] = "Software\\Microsoft\\Office\\11.0\\Excel\\Add-in Manager";
// The removable-disk test asserts this drive's type before using it.
constexpr char kRemovableDisk[] = "R:\\";

class ExcelAutomationTest : public win32_tests::OfficeStandInTest {
 protected:
  void SetUp() override {
    OfficeStandInTest::SetUp();
    // Installing the real services lets platform-level calls, such as the RegDeleteValue in a test
    // below, reach this machine's registry. TearDown uninstalls them with nullptr.
    platform::Install(&real_.services);
    RegDeleteTreeW(HKEY_CURRENT_USER, ToUtf16(kAddInManagerKey).c_str());
  }
  void TearDown() override {
    OfficeStandInTest::TearDown();
    RegDeleteTreeW(HKEY_CURRENT_USER, ToUtf16(kAddInManagerKey).c_str());
    // Files outside scratch_, on R: and in the user's add-in folder, are not removed with it, so
    // they are deleted one by one.
    for (const std::string& file : leftOver_) DeleteFileW(ToUtf16(file).c_str());
    platform::Install(nullptr);
  }

  // The values under "Add-in Manager", one "name=data" line each, sorted.
  static std::string AddInManager() {
    std::vector<std::string> lines;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, ToUtf16(kAddInManagerKey).c_str(), 0, KEY_QUERY_VALUE,
                      &key) == ERROR_SUCCESS) {
      wchar_t name[MAX_PATH] = {};
      wchar_t data[MAX_PATH] = {};
      DWORD nameLength = MAX_PATH;
      // RegEnumValueW overwrites both lengths with the sizes it read. The loop step therefore
      // resets them before every index.
      DWORD dataSize = sizeof data;
      DWORD type = 0;
      // Enumeration stops at the first failure: normally ERROR_NO_MORE_ITEMS, but also a name or
      // data longer than MAX_PATH.
      for (DWORD index = 0;
           RegEnumValueW(key, index, name, &nameLength, nullptr, &type,
                         reinterpret_cast<BYTE*>(data), &dataSize) == ERROR_SUCCESS;
           ++index, nameLength = MAX_PATH, dataSize = sizeof data) {
        std::string line = ToUtf8(name);
        line += '=';
        // The tests write empty REG_SZ values, which print as "name=".
        line += type == REG_SZ ? ToUtf8(data) : "(not text)";
        lines.push_back(line);
      }
      RegCloseKey(key);
    }
    // Sorting removes any dependence on the registry's enumeration order.
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
  }

  static std::string UserAddInFolder() {
    // With no AppData folder, value_or("") leaves a bare "\\Microsoft\\AddIns".
    return win32::Win32ShellFolders().AppDataFolder().value_or("") + "\\Microsoft\\AddIns";
  }

  // A file the test makes outside its scratch folder, removed afterwards.
  std::string LeftOver(const std::string& path) {
    leftOver_.push_back(path);
    return path;
  }

  win32::Win32Platform real_;
  std::vector<std::string> leftOver_;
};

TEST_F(ExcelAutomationTest, AddListsAnAddInOnAHardDiskWhereItLiesAndUninstalled) {
  const std::string velta = NewAddIn("VELTA130.xla");
  // Whether or not AddAddIn is asked to copy, a file on a hard disk is listed where it lies.
  for (const bool copyFile : {true, false}) {
    SCOPED_TRACE(copyFile ? "CopyFile True" : "CopyFile False");
    // The list file in scratch_ is deleted so the second pass does not read the first pass's list.
    DeleteFileW(ToUtf16(scratch_ / "excel-addins.txt").c_str());
    auto excel = Start("Excel.Application");
    ASSERT_TRUE(excel);
    EXPECT_EQ(Failure(excel->AddWorkbook()), "");
    platform::SysError error;

    EXPECT_TRUE(excel->AddAddIn(velta, copyFile, error)) << error.text;
    // Each list line is "<installed flag> <path>"; a freshly added add-in has flag 0.
    EXPECT_EQ(AddInFile("excel-addins.txt"), "0 " + velta + "\r\n");
    EXPECT_EQ(excel->AddInName(1, error), "VELTA130.xla");
    std::string otherCase = velta;
    std::transform(otherCase.begin(), otherCase.end(), otherCase.begin(), ::toupper);
    // The upper-cased path names the same add-in, so it is not listed again and the count stays 1.
    EXPECT_TRUE(excel->AddAddIn(otherCase, copyFile, error)) << "listed already: the same add-in";
    EXPECT_EQ(excel->AddInCount(error), 1);
    EXPECT_EQ(GetFileAttributesW(ToUtf16(UserAddInFolder() + "\\VELTA130.xla").c_str()),
              INVALID_FILE_ATTRIBUTES)
        << "nothing copied";
    EXPECT_EQ(Failure(excel->Quit()), "");
  }
}

TEST_F(ExcelAutomationTest, CopyFileTakesAnAddInOffARemovableDiskIntoTheUsersAddInFolder) {
  // Without a real removable R: the test fails rather than skips.
  ASSERT_EQ(GetDriveTypeA(kRemovableDisk), static_cast<UINT>(DRIVE_REMOVABLE))
      << "the suite's machine has a floppy disk R:";
  const std::string onDisk = LeftOver(std::string(kRemovableDisk) + "VELTA130.xla");
  win32_tests::WriteBytes(onDisk, "add-in on the disk");
  const std::string copy = LeftOver(UserAddInFolder() + "\\VELTA130.xla");
  auto excel = Start("Excel.Application");
  ASSERT_TRUE(excel);
  platform::SysError error;

  EXPECT_TRUE(excel->AddAddIn(onDisk, false, error)) << error.text;
  EXPECT_EQ(AddInFile("excel-addins.txt"), "0 " + onDisk + "\r\n") << "left on the disk";
  // With copying asked for, the file on the disk is copied into UserAddInFolder and the copy is
  // listed second. The entry for the original stays first.
  const auto copied = excel->AddAddIn(onDisk, true, error);
  ASSERT_TRUE(copied) << error.text;
  EXPECT_EQ(AddInFile("excel-addins.txt"), "0 " + onDisk + "\r\n0 " + copy + "\r\n");
  EXPECT_EQ(win32_tests::ReadBytes(copy), "add-in on the disk");
  EXPECT_EQ(excel->AddInName(2, error), "VELTA130.xla");

  EXPECT_EQ(Failure(excel->Quit()), "");
  // After Quit only the path on the disk has a value, with empty data; the copy in the user's
  // add-in folder has none.
  EXPECT_EQ(AddInManager(), onDisk + "=\n") << "Excel finds its own folder's add-ins there";
}

// Install, removal and the registry tidied as the program does it: Excel
// remembers an add-in that is listed but not installed by its value alone.
TEST_F(ExcelAutomationTest, ExcelRemembersUninstalledAddInsInTheAddInManagerWhenItCloses) {
  const std::string other = "C:\\Office\\Library\\Other.xla";
  const std::string velta = NewAddIn("VELTA130.xla");
  // Plants a remembered add-in: an empty REG_SZ of sizeof(wchar_t) bytes, just the terminating
  // null, named by its path. The next start lists it as add-in 1.
  RegSetKeyValueW(HKEY_CURRENT_USER, ToUtf16(kAddInManagerKey).c_str(), ToUtf16(other).c_str(),
                  REG_SZ, L"", sizeof(wchar_t));
  platform::SysError error;

  auto excel = Start("Excel.Application");
  ASSERT_TRUE(excel);
  EXPECT_EQ(excel->AddInName(1, error), "Other.xla") << "listed from its value";
  const auto added = excel->AddAddIn(velta, true, error);
  ASSERT_TRUE(added) << error.text;
  // SetInstalled turns the flag on, so velta's line reads "1".
  EXPECT_EQ(Failure(added->SetInstalled(true)), "");
  EXPECT_EQ(AddInFile("excel-addins.txt"), "0 " + other + "\r\n1 " + velta + "\r\n");
  EXPECT_EQ(Failure(excel->Quit()), "");
  excel.reset();
  EXPECT_EQ(AddInManager(), other + "=\n") << "an installed add-in has no value";

  excel = Start("Excel.Application");
  ASSERT_TRUE(excel);
  EXPECT_EQ(excel->AddInName(2, error), "VELTA130.xla");
  // Uninstalling leaves the registry alone until Quit. Only after it does velta's value appear.
  EXPECT_EQ(Failure(excel->SetAddInInstalled(2, false)), "");
  EXPECT_EQ(AddInManager(), other + "=\n") << "written when Excel closes";
  EXPECT_EQ(Failure(excel->Quit()), "");
  excel.reset();
  EXPECT_EQ(AddInManager(), other + "=\n" + velta + "=\n");

  // Deletes the value through core's RegDeleteValue, which works because SetUp installed the real
  // services. The next start lists only other.
  EXPECT_TRUE(RegDeleteValue(platform::kHkeyCurrentUser, kAddInManagerKey, velta));
  excel = Start("Excel.Application");
  ASSERT_TRUE(excel);
  EXPECT_EQ(excel->AddInCount(error), 1) << "Excel has forgotten the add-in";
  EXPECT_EQ(AddInFile("excel-addins.txt"), "0 " + other + "\r\n");
  EXPECT_EQ(Failure(excel->Quit()), "");
}

TEST_F(ExcelAutomationTest, ExcelLetGoWithoutQuitClosesAllTheSame) {
  const std::string velta = NewAddIn("VELTA130.xla");
  auto excel = Start("Excel.Application");
  ASSERT_TRUE(excel);
  platform::SysError error;
  EXPECT_TRUE(excel->AddAddIn(velta, true, error)) << error.text;
  excel.reset();
  // The registry value appears only once the released application has closed, so the test polls
  // for up to 5000 ms.
  EXPECT_TRUE(win32_tests::WaitUntil([] { return !AddInManager().empty(); }, 5000));
  EXPECT_EQ(AddInManager(), velta + "=\n");
}

TEST_F(ExcelAutomationTest, ExcelErrorsComeBackWithTheirCodeAndDescription) {
  auto excel = Start("Excel.Application");
  ASSERT_TRUE(excel);
  platform::SysError error;
  EXPECT_FALSE(excel->AddAddIn(scratch_ / "Missing.xla", true, error));
  // Both the code and the description come back, and the text names the missing file.
  EXPECT_EQ(error.code, 0x800A03ECu) << "Excel's 1004";
  EXPECT_NE(error.text.find("Missing.xla"), std::string::npos) << error.text;

  error = {};
  // Index 1 of an empty list fails with DISP_E_BADINDEX.
  EXPECT_FALSE(excel->AddInName(1, error)) << "an empty list";
  EXPECT_EQ(error.code, static_cast<std::uint32_t>(DISP_E_BADINDEX));

  NewAddIn("VELTA130.xla");
  EXPECT_TRUE(excel->AddAddIn(scratch_ / "VELTA130.xla", true, error));
  // DeleteAddIn returns an error object only on failure. DISP_E_UNKNOWNNAME shows that the method
  // name itself was not found.
  const auto deleted = excel->DeleteAddIn(1);
  ASSERT_TRUE(deleted) << "Excel's add-ins have no Delete";
  EXPECT_EQ(deleted->code, static_cast<std::uint32_t>(DISP_E_UNKNOWNNAME));
  EXPECT_EQ(Failure(excel->Quit()), "");
}

}  // namespace
