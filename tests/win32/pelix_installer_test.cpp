// The word processor's coordination installer (its stand-in pinstall.exe),
// started through the processes adapter as the program starts it, on a
// Japanese system: the word processor's menu file is in code page 932. What
// it wrote is read back through the profile adapter as the survey reads it.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/global_settings.h"
#include "coordination/survey.h"
#include "platform/win32/win32.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_processes.h"
#include "platform/win32/win32_profile.h"
#include "wordproc/pelix_installer.h"
#include "test_support.h"

namespace {

using win32::ToUtf16;

constexpr wchar_t kPelixCommonKey[] = L"Software\\Meridon\\Pelix_Common";
constexpr wchar_t kOptionKey[] = L"Software\\Meridon\\Pelix_Common\\PELIXOPT";
// Only sections whose ITEM value begins with exactly these bytes count as the entry, and
// starts_with is case-sensitive, so "velta:翻訳" does not match.
constexpr char kItem[] = "VELTA:翻訳";

// UTF-8 text in the system's code page, as the word processor's files are.
std::string Ansi(const std::string& text) {
  const std::wstring wide = ToUtf16(text);
  // The first call passes no buffer and only measures the bytes needed; the second call fills
  // them. Empty text gives a size of 0 and an empty string.
  const int size = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string bytes(size, '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(), size,
                      nullptr, nullptr);
  return bytes;
}

void SetOptionFolder(const std::string& folder) {
  const std::wstring path = ToUtf16(folder);
  // This writes under the local machine key. The size counts the terminating NUL in bytes, so
  // "C:\P" takes (4 + 1) * 2 = 10 bytes.
  RegSetKeyValueW(HKEY_LOCAL_MACHINE, kOptionKey, L"Path", REG_SZ, path.c_str(),
                  static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t)));
}

// The product's system folder holds the installer and is the current
// folder, as the program's start-up leaves it; the word processor's option
// folder is named without its trailing backslash.
class PelixInstallerOnJapaneseSystemTest : public testing::Test {
 protected:
  void SetUp() override {
    // Ansi converts through the active code page, and every expected file is compared byte for
    // byte, so on any other code page the expectations would not match.
    ASSERT_EQ(GetACP(), 932u) << "a Japanese system, as the word processor needs";
    CreateDirectoryW(ToUtf16(system_).c_str(), nullptr);
    CreateDirectoryW(ToUtf16(pelix_).c_str(), nullptr);
    // FALSE lets the copy overwrite an installer that is already there.
    ASSERT_TRUE(CopyFileW(ToUtf16(win32_tests::HostPath(LINKPREP_PELIX_INSTALLER)).c_str(),
                          ToUtf16(system_ + "\\pinstall.exe").c_str(), FALSE));
    SetOptionFolder(pelix_);
    // The current folder is saved so TearDown can restore it. While the tests run, the installer's
    // folder is the current folder, which lets the empty-option-folder case check that nothing is
    // written there.
    GetCurrentDirectoryW(MAX_PATH, before_);
    SetCurrentDirectoryW(ToUtf16(system_).c_str());
  }
  void TearDown() override {
    SetCurrentDirectoryW(before_);
    // The whole common key goes, option subkey included, so each test starts only from what
    // SetOptionFolder wrote.
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kPelixCommonKey);
  }

  // Runs the installer with the command line; its exit code.
  std::optional<DWORD> Run(const std::string& commandLine) {
    // When the process cannot start, Run gives nullopt, which compares unequal to every expected
    // exit code.
    const auto process = processes_.Start(system_ + "\\pinstall.exe", commandLine);
    if (!process) return std::nullopt;
    processes_.Wait(*process);
    DWORD code = 0;
    // The process value is the process handle, cast back. It is read after Wait, so the exit code
    // is final.
    GetExitCodeProcess(reinterpret_cast<HANDLE>(*process), &code);
    processes_.Close(*process);
    return code;
  }

  std::string MenuFile() const { return win32_tests::ReadBytes(menuFile_); }
  bool MenuFileExists() const {
    return GetFileAttributesW(ToUtf16(menuFile_).c_str()) != INVALID_FILE_ATTRIBUTES;
  }
  std::string Log() const { return win32_tests::ReadBytes(system_ + "\\pinstall.log"); }

  // The sections whose ITEM begins with our entry's caption, found as the
  // survey finds them.
  std::vector<std::string> SurveyedSections() {
    std::vector<std::string> found;
    // The names come back NUL-separated. The loop takes each name up to its NUL and stops at an
    // empty name, so "APL1\0APL2\0" yields APL1 and then APL2.
    const auto names = profile_.ReadSectionNames(260, menuFile_);
    for (size_t start = 0; start < names.text.size();) {
      const size_t end = names.text.find('\0', start);
      const std::string name = names.text.substr(start, end - start);
      if (name.empty()) break;
      if (profile_.ReadString(name, "ITEM", "", 260, menuFile_).text.starts_with(kItem)) {
        found.push_back(name);
      }
      // If no further NUL is found, the loop jumps to the end.
      start = end == std::string::npos ? names.text.size() : end + 1;
    }
    return found;
  }

  win32::Win32Processes processes_;
  win32::Win32ProfileFiles profile_;
  win32_tests::ScratchFolder scratch_;
  const std::string system_ = scratch_ / "System";
  const std::string pelix_ = scratch_ / "PELIX Option";
  const std::string menuFile_ = pelix_ + "\\pelixapl.ini";
  wchar_t before_[MAX_PATH] = {};
};

TEST_F(PelixInstallerOnJapaneseSystemTest, AddsAndRemovesItsEntryAndLogsEachCommandLine) {
  // Two sections look close to the entry but are not it: APL2 has the caption after other text,
  // and [Velta] has it in lower case. So the installer appends a new section named APL3, after
  // APL1 and APL2.
  const std::string users = Ansi(
      "; PELIX アプリケーション\r\n"
      "[APL1]\r\nITEM=電卓\r\nEXE = calc.exe\r\n\r\n"
      "[APL2]\r\nITEM=辞書 VELTA:翻訳\r\n"
      "[Velta]\r\nITEM=velta:翻訳\r\n");
  win32_tests::WriteBytes(menuFile_, users);
  const std::string entry = Ansi("[APL3]\r\nITEM=VELTA:翻訳\r\n");

  EXPECT_EQ(Run("pinstall.exe -S"), 0u);
  EXPECT_EQ(MenuFile(), users + entry);
  EXPECT_EQ(SurveyedSections(), std::vector<std::string>{"APL3"});
  // A second install finds its entry already there and leaves the file unchanged.
  EXPECT_EQ(Run("pinstall.exe -S"), 0u);
  EXPECT_EQ(MenuFile(), users + entry) << "one entry only";

  EXPECT_EQ(Run("pinstall.exe -S -u"), 0u);
  EXPECT_EQ(MenuFile(), users) << "the user's sections byte for byte";
  EXPECT_TRUE(SurveyedSections().empty());
  // Removing again when nothing is left still exits with 0.
  EXPECT_EQ(Run("pinstall.exe -S -u -NC"), 0u) << "nothing left to remove";
  EXPECT_EQ(MenuFile(), users);

  // Each run adds its command line and a CRLF to the log in the installer's folder.
  EXPECT_EQ(Log(),
            "pinstall.exe -S\r\npinstall.exe -S\r\npinstall.exe -S -u\r\n"
            "pinstall.exe -S -u -NC\r\n");
}

// The program finds the installer itself, in the product's system folder, and
// starts it by that path with the command line the installer expects; the
// survey then sees what it did.
TEST_F(PelixInstallerOnJapaneseSystemTest, TheProgramRunsItAndTheSurveySeesTheEntry) {
  // The real platform services are installed, so RunPelixInstaller starts a real process. App and
  // GlobalSettings are globals and are reset at the end so that no other test sees these values.
  win32::Win32Platform machine;
  platform::Install(&machine.services);
  App = {};
  App.ProductFolder = system_;
  GlobalSettings = {};
  GlobalSettings.PelixVersion = "9.0";
  std::string message = "untouched";
  bool install = true;
  EXPECT_TRUE(RunPelixInstaller(install, message));
  SurveyLinkedState();
  EXPECT_TRUE(GlobalSettings.PelixLinked);

  GlobalSettings = {};
  GlobalSettings.PelixVersion = "9.0";
  // With RemoveAllMode set and install false, the program passes "-S -u -NC", as the log checked
  // below shows.
  GlobalSettings.RemoveAllMode = true;
  install = false;
  EXPECT_TRUE(RunPelixInstaller(install, message));
  SurveyLinkedState();
  EXPECT_FALSE(GlobalSettings.PelixLinked);
  // A successful run leaves the message as it was.
  EXPECT_EQ(message, "untouched");
  EXPECT_EQ(Log(), "pinstall.exe -S\r\npinstall.exe -S -u -NC\r\n");
  GlobalSettings = {};
  App = {};
}

TEST_F(PelixInstallerOnJapaneseSystemTest, EditsTheMenuFileWhateverItHolds) {
  struct Case {
    const char* what;
    std::optional<std::string> before;  // nullopt: no menu file
    const char* commandLine;
    std::optional<std::string> after;
  };
  // The cases, in order: a missing file is made with APL1. A last line without a line end gets its
  // CRLF before the new section. Section names are compared in any case, so [apl1] and [APL2] lead
  // to APL3. An ITEM that begins with the caption, even after blanks, counts as installed under
  // any section name. Removal also matches a quoted ITEM, drops every line up to the next section,
  // and accepts the program name and options in any case.
  const Case cases[] = {
      {"a missing file is made", std::nullopt, "pinstall.exe -S", "[APL1]\r\nITEM=VELTA:翻訳\r\n"},
      {"a last line without its line end", "[APL1]\r\nITEM=電卓", "pinstall.exe -S",
       "[APL1]\r\nITEM=電卓\r\n[APL2]\r\nITEM=VELTA:翻訳\r\n"},
      {"section names taken in any case", "[apl1]\r\n[APL2]\r\n", "pinstall.exe -S",
       "[apl1]\r\n[APL2]\r\n[APL3]\r\nITEM=VELTA:翻訳\r\n"},
      {"an entry of ours under another name", "[VELTA]\r\nITEM = VELTA:翻訳 V13\r\n",
       "pinstall.exe -S", "[VELTA]\r\nITEM = VELTA:翻訳 V13\r\n"},
      {"every entry of ours goes, with all its lines",
       "[A]\r\nX=1\r\n[VELTA]\r\nITEM = \"VELTA:翻訳\"\r\nEXE=v.exe\r\n\r\n"
       "[B]\r\nITEM=辞書 VELTA:翻訳\r\n[APL9]\r\nITEM=VELTA:翻訳",
       "PINSTALL.EXE -s -NC -U", "[A]\r\nX=1\r\n[B]\r\nITEM=辞書 VELTA:翻訳\r\n"},
      {"nothing to remove from a missing file", std::nullopt, "pinstall.exe -S -u", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts with no menu file.
    DeleteFileW(ToUtf16(menuFile_).c_str());
    if (c.before) win32_tests::WriteBytes(menuFile_, Ansi(*c.before));
    EXPECT_EQ(Run(c.commandLine), 0u);
    EXPECT_EQ(MenuFileExists(), c.after.has_value());
    if (c.after) {
      EXPECT_EQ(MenuFile(), Ansi(*c.after));
    }
  }
}

TEST_F(PelixInstallerOnJapaneseSystemTest, RefusesWhatItCannotDoAndStillLogsIt) {
  const std::string users = Ansi("[APL1]\r\nITEM=電卓\r\n");
  win32_tests::WriteBytes(menuFile_, users);
  // Exit code 1 means a command line it refuses; 2, further down, means work it could not do.
  EXPECT_EQ(Run("pinstall.exe"), 1u) << "no -S";
  EXPECT_EQ(Run("pinstall.exe -S -x 翻訳"), 1u) << "an option it does not know";

  {
    // Share mode 0 opens the file exclusively, so the installer cannot open it. The handle closes
    // at the end of this block, before the file is read back.
    const win32::UniqueFile held(CreateFileW(ToUtf16(menuFile_).c_str(), GENERIC_READ, 0, nullptr,
                                             OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held);
    EXPECT_EQ(Run("pinstall.exe -S"), 2u) << "a menu file the word processor holds open";
  }
  EXPECT_EQ(MenuFile(), users);

  SetOptionFolder("");
  // An empty option folder gives exit code 2, and the installer does not fall back to the current
  // folder.
  EXPECT_EQ(Run("pinstall.exe -S"), 2u) << "an empty option folder";
  EXPECT_EQ(GetFileAttributesW(ToUtf16(system_ + "\\pelixapl.ini").c_str()),
            INVALID_FILE_ATTRIBUTES)
      << "no menu file in the current folder";
  // Without the common key, no word processor is found, and removal fails with 2.
  RegDeleteTreeW(HKEY_LOCAL_MACHINE, kPelixCommonKey);
  EXPECT_EQ(Run("pinstall.exe -S -u"), 2u) << "no word processor";
  EXPECT_EQ(MenuFile(), users);

  // Refused runs are logged too, one line each.
  EXPECT_EQ(Log(),
            "pinstall.exe\r\npinstall.exe -S -x 翻訳\r\npinstall.exe -S\r\npinstall.exe -S\r\n"
            "pinstall.exe -S -u\r\n");
}

}  // namespace
