// The contract tables hold in either system code page. Windows gives a
// process the system's; under Wine a process started in another locale gets
// that locale's, so the suite runs its tables once more there. Message boxes
// do not depend on it, and each costs Wine two seconds without a window manager.
#include <gtest/gtest.h>

#include "platform/win32/win32.h"
#include "test_support.h"
#include "wine_host.h"

namespace {

std::string ProgramPath() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return win32::ToUtf8(path);
}

TEST(OtherCodePage, TheTablesHoldThereToo) {
  if (!win32_tests::UnderWine()) {
    GTEST_SKIP() << "a process has the system's code page: run the suite on a Windows in the "
                    "other language";
  }
  const bool japanese = GetACP() == 932;
  const char* locale = japanese ? "en_US.UTF-8" : "ja_JP.UTF-8";
  const unsigned other = japanese ? 1252 : 932;
  win32_tests::ScratchFolder scratch;
  const auto program = win32_tests::UnixPath(ProgramPath());
  const auto log = win32_tests::UnixPath(scratch / "tables.log");
  const auto done = win32_tests::UnixPath(scratch / "status");
  ASSERT_TRUE(program && log && done);
  ASSERT_TRUE(win32_tests::StartUnixShell(
      std::string("LANG=") + locale + " LC_ALL=" + locale + " wine '" + *program +
      "' --gtest_color=no '--gtest_filter=*Contract*:-OtherCodePage.*:MessageBoxContract.*' > '" +
      *log + "' 2>&1; echo $? > '" + *done + ".part'; mv '" + *done + ".part' '" + *done + "'"));
  std::string status;
  for (int attempt = 0; attempt < 2400 && status.empty(); ++attempt) {
    status = win32_tests::ReadBytes(scratch / "status");
    if (status.empty()) Sleep(50);
  }
  const std::string output = win32_tests::ReadBytes(scratch / "tables.log");
  ASSERT_FALSE(status.empty()) << "the tables did not end within two minutes\n" << output;
  EXPECT_NE(output.find("system code page " + std::to_string(other)), std::string::npos) << output;
  EXPECT_EQ(status, "0\n") << output;
  EXPECT_NE(output.find("[  PASSED  ]"), std::string::npos) << output;
}

}  // namespace
