// The registry adapter on the real registry, in a scratch key below
// HKCU\Software\LinkPrepWin32Tests that goes when each test ends.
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

// The buffer counts bytes as the ANSI code page stores the text, terminator
// included: not UTF-8 bytes and not UTF-16 bytes.
TEST_F(RegistryTest, StringMustFitTheBufferAsAnsiText) {
  struct Case {
    std::string text;
    std::uint32_t ansiSize;  // 0: does not fit
  };
  std::string accented;
  for (int i = 0; i < 200; ++i) accented += "é";  // one ANSI byte, two UTF-8, two UTF-16
  const Case cases[] = {
      {std::string(258, 'a'), 259},
      {std::string(259, 'a'), 260},
      {std::string(260, 'a'), 0},
      {accented, 201},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    ASSERT_TRUE(registry_.SetValue(key_, "Text", kRegSz, c.text + '\0'));
    const auto read = registry_.QueryValue(key_, "Text", 260);
    if (c.ansiSize == 0) {
      EXPECT_FALSE(read);
      continue;
    }
    ASSERT_TRUE(read);
    EXPECT_EQ(read->data, c.text + '\0');
    EXPECT_EQ(read->size, c.ansiSize);
  }
}

TEST_F(RegistryTest, StringStoredWithoutTerminatorComesBackWithoutOne) {
  const wchar_t text[] = {L'a', L'b', L'c'};
  win32::UniqueKey raw;
  ASSERT_EQ(
      RegOpenKeyExW(HKEY_CURRENT_USER, ToUtf16(kScratch).c_str(), 0, KEY_SET_VALUE, raw.Put()),
      ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(raw.Get(), L"Bare", 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                           sizeof text),
            ERROR_SUCCESS);

  const auto read = registry_.QueryValue(key_, "Bare", 260);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->data, "abc");
  EXPECT_EQ(read->size, 3u);
}

TEST_F(RegistryTest, MissingValueIsNotRead) {
  EXPECT_FALSE(registry_.QueryValue(key_, "Nothing", 260));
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

TEST_F(RegistryTest, KeyOpenedForReadingCannotBeWritten) {
  const auto readOnly = registry_.OpenKey(kHkeyCurrentUser, kScratch, 0x19);
  ASSERT_TRUE(readOnly);
  EXPECT_FALSE(registry_.SetValue(*readOnly, "Value", kRegSz, std::string("x\0", 2)));
  registry_.CloseKey(*readOnly);
}

TEST_F(RegistryTest, CreateKeyMakesOrOpensAndDeleteKeyRemovesOnlyLeaves) {
  const auto child = registry_.CreateKey(key_, "Child", kAllAccess);
  ASSERT_TRUE(child);
  const auto again = registry_.CreateKey(key_, "Child", kAllAccess);
  ASSERT_TRUE(again);
  const auto grandchild = registry_.CreateKey(*child, "Grandchild", kAllAccess);
  ASSERT_TRUE(grandchild);
  registry_.CloseKey(*grandchild);
  registry_.CloseKey(*again);

  EXPECT_FALSE(registry_.DeleteKey(key_, "Child")) << "a key with subkeys stays";
  EXPECT_TRUE(registry_.DeleteKey(*child, "Grandchild"));
  registry_.CloseKey(*child);
  EXPECT_TRUE(registry_.DeleteKey(key_, "Child"));
  EXPECT_FALSE(registry_.OpenKey(kHkeyCurrentUser, std::string(kScratch) + "\\Child", kKeyRead));
  EXPECT_FALSE(registry_.DeleteKey(key_, "Child")) << "already gone";
}

TEST_F(RegistryTest, DeleteValueRemovesOneNamedValue) {
  ASSERT_TRUE(registry_.SetValue(key_, "Gone", kRegSz, std::string("x\0", 2)));
  ASSERT_TRUE(registry_.SetValue(key_, "Kept", kRegSz, std::string("y\0", 2)));
  EXPECT_TRUE(registry_.DeleteValue(key_, "Gone"));
  EXPECT_FALSE(registry_.QueryValue(key_, "Gone", 260));
  EXPECT_TRUE(registry_.QueryValue(key_, "Kept", 260));
  EXPECT_FALSE(registry_.DeleteValue(key_, "Gone"));
}

}  // namespace
