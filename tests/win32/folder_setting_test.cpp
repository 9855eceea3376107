// Folders from settings, records and the command line, made full on the
// real machine against the current directory: the system's own full paths,
// its environment and registry.
#include <gtest/gtest.h>

#include <optional>

#include "core/folder_setting.h"
#include "platform/win32/win32.h"
#include "platform/win32/win32_platform.h"
#include "test_support.h"

namespace {

using Folder = std::optional<std::string>;
using win32::ToUtf16;

constexpr wchar_t kKey[] = L"Software\\LinkPrepFolderTest";

class FolderSettingTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::Install(&machine_.services);
    ASSERT_TRUE(CreateDirectoryW(ToUtf16(scratch_ / "current").c_str(), nullptr));
    previous_ = machine_.files.CurrentDirectory();
    ASSERT_FALSE(machine_.files.SetCurrentDirectory(scratch_ / "current"));
  }
  void TearDown() override {
    static_cast<void>(machine_.files.SetCurrentDirectory(previous_));
    RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
  }

  win32::Win32Platform machine_;
  win32_tests::ScratchFolder scratch_;
  std::string previous_;
};

TEST_F(FolderSettingTest, EachTextNamesItsFullFolderOrNone) {
  const std::string root = scratch_.Path();
  const std::string drive = root.substr(0, 2);
  struct Case {
    std::string text;
    Folder folder;  // against the current directory
  };
  const Case cases[] = {
      {".", root + "\\current"},
      {"..", root},
      {"Add ins/sub/", root + "\\current\\Add ins\\sub"},
      {"翻訳", root + "\\current\\翻訳"},
      {root + "/start/../current/.", root + "\\current"},
      {drive + "Elsewhere", root + "\\current\\Elsewhere"},
      {"\\\\server\\share\\Addins\\", "\\\\server\\share\\Addins"},
      {"\\", std::nullopt},
      {drive + "\\", std::nullopt},
      {drive, std::nullopt},
      {"\\\\server\\share", std::nullopt},
      {"CON", std::nullopt},
      // What the system would still fold names none: a quote, "C:\<\..", "\??\C:\",
      // a name of periods that Wine cuts to ".." once more each time round.
      {"\"" + root + "\"", std::nullopt},
      {drive + "\\<\\..", std::nullopt},
      {"\\??\\" + drive + "\\", std::nullopt},
      {root + "\\....\\x", std::nullopt},
      // A name ending in periods that the system cuts again each round names none.
      {"Addins...\\", std::nullopt},
      {"x\\...\\", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FullFolder(c.text), c.folder) << c.text;
  }
  EXPECT_EQ(machine_.files.CurrentDirectory(), root + "\\current");
}

TEST_F(FolderSettingTest, AnExpandableRegistryValueIsExpandedWithTheProcesssEnvironment) {
  const std::wstring folder = ToUtf16(scratch_ / "翻訳 Add ins");
  ASSERT_TRUE(SetEnvironmentVariableW(L"LINKPREP_FOLDER_TEST", folder.c_str()));
  const std::wstring value = L"%linkprep_folder_test%\\sub";
  const std::wstring plain = L"%LINKPREP_FOLDER_TEST%";
  ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"expandable", REG_EXPAND_SZ, value.c_str(),
                            static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))),
            ERROR_SUCCESS);
  ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"plain", REG_SZ, plain.c_str(),
                            static_cast<DWORD>((plain.size() + 1) * sizeof(wchar_t))),
            ERROR_SUCCESS);
  const std::string key = "Software\\LinkPrepFolderTest";
  EXPECT_EQ(RegReadFolder(platform::kHkeyCurrentUser, key, "expandable"),
            win32::ToUtf8(folder) + "\\sub");
  EXPECT_EQ(RegReadFolder(platform::kHkeyCurrentUser, key, "plain"), "%LINKPREP_FOLDER_TEST%");
  SetEnvironmentVariableW(L"LINKPREP_FOLDER_TEST", nullptr);
  EXPECT_EQ(RegReadFolder(platform::kHkeyCurrentUser, key, "expandable"),
            "%linkprep_folder_test%\\sub")
      << "a name the environment lacks stays as written";
}

}  // namespace
