// The registry adapter on the real registry, in a scratch key below
// HKCU\Software\LinkPrepWin32Tests that goes when each test ends: how values
// are stored, read past the adapter, and what the contract tables do not show.
#include <gtest/gtest.h>

#include "platform/win32/win32.h"
#include "platform/win32/win32_registry.h"

namespace {

using platform::kHkeyCurrentUser;
using platform::kRegDword;
using platform::kRegExpandSz;
using platform::kRegSz;
using win32::ToUtf16;

constexpr char kScratch[] = "Software\\LinkPrepWin32Tests";
constexpr std::uint32_t kKeyRead = 0x20019;
constexpr std::uint32_t kKeyWrite = 0x20006;
constexpr std::uint32_t kAllAccess = 0xF003F;

class RegistryTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto key = registry_.CreateKey(kHkeyCurrentUser, kScratch, kAllAccess);
    ASSERT_TRUE(key);
    key_ = *key;
  }
  void TearDown() override {
    registry_.CloseKey(key_);
    RegDeleteTreeW(HKEY_CURRENT_USER, ToUtf16(kScratch).c_str());
  }

  // The value as the system itself stores it, read past the adapter.
  std::wstring StoredText(const std::string& name) {
    wchar_t text[512] = {};
    DWORD size = sizeof text;
    RegGetValueW(HKEY_CURRENT_USER, ToUtf16(kScratch).c_str(), ToUtf16(name).c_str(),
                 RRF_RT_ANY | RRF_NOEXPAND, nullptr, text, &size);
    return text;
  }

  win32::Win32Registry registry_;
  platform::RegKey key_ = 0;
};

TEST_F(RegistryTest, StringsAreStoredAsTextAndComeBackExactlyWithTheirTerminator) {
  struct Case {
    std::uint32_t type;
    std::string text;
  };
  const Case cases[] = {
      {kRegSz, "C:\\Program Files\\VELTA"},
      {kRegSz, "連携翻訳のｾｯﾄｱｯﾌﾟ"},
      {kRegSz, ""},
      {kRegExpandSz, "%SystemRoot%\\velta"},  // stays unexpanded
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(registry_.SetValue(key_, "Value", c.type, c.text + '\0'));
    EXPECT_EQ(StoredText("Value"), ToUtf16(c.text));
    const auto read = registry_.QueryValue(key_, "Value", 260);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->type, c.type);
    EXPECT_EQ(read->data, c.text + '\0');
  }
}

TEST_F(RegistryTest, DwordIsStoredAsItsFourBytes) {
  ASSERT_TRUE(registry_.SetValue(key_, "Number", kRegDword, std::string("\x78\x56\x34\x12", 4)));
  DWORD stored = 0;
  DWORD size = sizeof stored;
  ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, ToUtf16(kScratch).c_str(), L"Number", RRF_RT_REG_DWORD,
                         nullptr, &stored, &size),
            ERROR_SUCCESS);
  EXPECT_EQ(stored, 0x12345678u);

  const auto read = registry_.QueryValue(key_, "Number", 4);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->type, kRegDword);
  EXPECT_EQ(read->data, std::string("\x78\x56\x34\x12", 4));
  EXPECT_EQ(read->size, 4u);
  EXPECT_FALSE(registry_.QueryValue(key_, "Number", 3)) << "four bytes do not fit in three";
}

TEST_F(RegistryTest, StringStoredWithoutTerminatorComesBackWithoutOne) {
  // The system adds the terminator itself when a NUL follows the given
  // bytes; here a letter follows, so that three characters are stored.
  const wchar_t text[] = {L'a', L'b', L'c', L'd'};
  win32::UniqueKey raw;
  ASSERT_EQ(
      RegOpenKeyExW(HKEY_CURRENT_USER, ToUtf16(kScratch).c_str(), 0, KEY_SET_VALUE, raw.Put()),
      ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(raw.Get(), L"Bare", 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                           3 * sizeof(wchar_t)),
            ERROR_SUCCESS);

  const auto read = registry_.QueryValue(key_, "Bare", 260);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->data, "abc");
  EXPECT_EQ(read->size, 3u);
}

TEST_F(RegistryTest, OpenKeyHonoursEachMaskOnExistingAndMissingKeys) {
  for (const std::uint32_t mask : {0x19u, 0x1Fu, kKeyRead, kKeyWrite, 0x2001Fu}) {
    SCOPED_TRACE(mask);
    const auto existing = registry_.OpenKey(kHkeyCurrentUser, kScratch, mask);
    ASSERT_TRUE(existing);
    registry_.CloseKey(*existing);
    EXPECT_FALSE(registry_.OpenKey(kHkeyCurrentUser, std::string(kScratch) + "\\Missing", mask));
  }
}

}  // namespace
