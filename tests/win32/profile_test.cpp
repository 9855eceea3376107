// Profile (INI) reads through the adapter: counts as the system gives them,
// texts in UTF-8, NULs of key and section lists kept.
#include <gtest/gtest.h>

#include "platform/win32/win32.h"
#include "platform/win32/win32_profile.h"
#include "test_support.h"

namespace {

using namespace std::string_literals;

class ProfileTest : public testing::Test {
 protected:
  void SetUp() override {
    // Vida has two keys and ToolBar has one, which fixes the counts in the cases below.
    win32_tests::WriteBytes(ini_,
                            "[Vida]\r\nLang=JPN\r\nInstType=1\r\n[ToolBar]\r\nTB=VELTA Bar\r\n");
  }

  win32::Win32ProfileFiles profile_;
  win32_tests::ScratchFolder scratch_;
  const std::string ini_ = scratch_ / "Vida.ini";
};

TEST_F(ProfileTest, ReadStringGivesTheSystemsCountAndText) {
  struct Case {
    const char* what;
    std::optional<std::string> key;
    std::string defaultText;
    long bufferSize;
    long count;
    std::string text;
  };
  // The counts as the system gives them: "JPN" is 3, and the default "0" is 1. A value cut to a
  // 3-character buffer leaves 2 characters and the NUL. The key list "Lang\0InstType\0" is 5 + 9 =
  // 14. A cut list reports the buffer size less 2, so 8 gives 6, which is "Lang\0I".
  const Case cases[] = {
      {"value", "Lang", "", 260, 3, "JPN"},
      {"missing key gives the default", "Missing", "0", 260, 1, "0"},
      {"value cut to the buffer", "Lang", "", 3, 2, "JP"},
      {"key list", std::nullopt, "", 260, 14, "Lang\0InstType\0"s},
      {"key list cut to the buffer", std::nullopt, "", 8, 6, "Lang\0I"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto read = profile_.ReadString("Vida", c.key, c.defaultText, c.bufferSize, ini_);
    EXPECT_EQ(read.count, c.count);
    EXPECT_EQ(read.text, c.text);
  }
}

TEST_F(ProfileTest, MissingFileGivesTheDefault) {
  const auto read = profile_.ReadString("Vida", "Lang", "ENG", 260, scratch_ / "none.ini");
  EXPECT_EQ(read.count, 3);
  EXPECT_EQ(read.text, "ENG");
}

TEST_F(ProfileTest, UnicodeFileGivesJapaneseTextAsUtf8) {
  // UTF-16 text behind a byte-order mark, so the system reads the file as Unicode.
  const std::wstring content = L"\xFEFF[ToolBar]\r\nTB=連携翻訳ﾂｰﾙﾊﾞｰ\r\n";
  win32_tests::WriteBytes(ini_, std::string(reinterpret_cast<const char*>(content.data()),
                                            content.size() * sizeof(wchar_t)));
  const auto read = profile_.ReadString("ToolBar", "TB", "", 260, ini_);
  // The count is in UTF-16 characters, not UTF-8 bytes: 4 kanji and 6 half-width kana make 10.
  EXPECT_EQ(read.count, 10);
  EXPECT_EQ(read.text, "連携翻訳ﾂｰﾙﾊﾞｰ");
}

TEST_F(ProfileTest, SectionNamesAreListedWithTheirNuls) {
  const auto read = profile_.ReadSectionNames(260, ini_);
  // "Vida\0" is 5 and "ToolBar\0" is 8, making 13.
  EXPECT_EQ(read.count, 13);
  EXPECT_EQ(read.text, "Vida\0ToolBar\0"s);
}

}  // namespace
