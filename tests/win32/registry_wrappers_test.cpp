// The program's registry wrappers end to end: logic, real adapter, real registry.
#include <gtest/gtest.h>

#include "core/registry.h"
#include "platform/win32/win32.h"
#include "platform/win32/win32_platform.h"

namespace {

using platform::kHkeyCurrentUser;

constexpr char kParent[] = "Software";
constexpr char kScratchName[] = "LinkPrepWin32Tests";
// The same key as kParent joined with kScratchName, for the wrappers that take a full path instead
// of a parent and a name.
constexpr char kScratch[] = "Software\\LinkPrepWin32Tests";

// Installs the real platform services, so the core wrappers reach the actual registry under HKCU.
class RegistryWrappersTest : public testing::Test {
 protected:
  void SetUp() override {
    // The global wrappers call through whatever services are installed, so this has to come before
    // any of them is used.
    platform::Install(&real_.services);
    // A key left behind by an aborted earlier run is deleted, so each test starts without the
    // scratch key.
    RegDeleteTreeW(HKEY_CURRENT_USER, win32::ToUtf16(kScratch).c_str());
  }
  void TearDown() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, win32::ToUtf16(kScratch).c_str());
    // The key is cleaned up while the services are still installed; uninstalling them afterwards
    // leaves no pointer to real_, which goes with the fixture.
    platform::Install(nullptr);
  }

  win32::Win32Platform real_;
};

TEST_F(RegistryWrappersTest, SubKeyLifecycle) {
  EXPECT_FALSE(RegKeyExists(kHkeyCurrentUser, kParent, kScratchName));
  // Deleting a subkey that does not exist counts as success.
  EXPECT_TRUE(RegDeleteSubKey(kHkeyCurrentUser, kParent, kScratchName)) << "nothing to delete";

  EXPECT_TRUE(RegCreateSubKey(kHkeyCurrentUser, kParent, kScratchName));
  EXPECT_TRUE(RegKeyExists(kHkeyCurrentUser, kParent, kScratchName));
  ASSERT_TRUE(RegWriteString(kHkeyCurrentUser, kScratch, "Kept", "still here"));
  // Creating an existing key succeeds and keeps its values, as the read below shows.
  EXPECT_TRUE(RegCreateSubKey(kHkeyCurrentUser, kParent, kScratchName)) << "already there";
  std::string kept;
  EXPECT_TRUE(RegReadString(kHkeyCurrentUser, kScratch, "Kept", kept));
  EXPECT_EQ(kept, "still here");

  EXPECT_TRUE(RegDeleteSubKey(kHkeyCurrentUser, kParent, kScratchName));
  EXPECT_FALSE(RegKeyExists(kHkeyCurrentUser, kParent, kScratchName));
}

TEST_F(RegistryWrappersTest, WritesNeedAnExistingKeyAndCreateNothing) {
  // Writes only open an existing key: here both fail, and the check below shows they did not
  // create the key on the way.
  EXPECT_FALSE(RegWriteString(kHkeyCurrentUser, kScratch, "Value", "x"));
  EXPECT_FALSE(RegWriteDword(kHkeyCurrentUser, kScratch, "Value", 1));
  EXPECT_FALSE(RegKeyExists(kHkeyCurrentUser, kParent, kScratchName));
}

TEST_F(RegistryWrappersTest, StringsAndNumbersRoundTrip) {
  ASSERT_TRUE(RegCreateSubKey(kHkeyCurrentUser, kParent, kScratchName));
  ASSERT_TRUE(RegWriteString(kHkeyCurrentUser, kScratch, "Title", "連携翻訳のｾｯﾄｱｯﾌﾟ"));
  ASSERT_TRUE(RegWriteDword(kHkeyCurrentUser, kScratch, "Bits", 0x4000000));

  std::string title;
  EXPECT_TRUE(RegReadString(kHkeyCurrentUser, kScratch, "Title", title));
  EXPECT_EQ(title, "連携翻訳のｾｯﾄｱｯﾌﾟ");
  std::uint32_t bits = 0;
  EXPECT_TRUE(RegReadDword(kHkeyCurrentUser, kScratch, "Bits", bits));
  EXPECT_EQ(bits, 0x4000000u);

  EXPECT_TRUE(RegDeleteValue(kHkeyCurrentUser, kScratch, "Title"));
  // A failed read of a missing value clears the out string.
  EXPECT_FALSE(RegReadString(kHkeyCurrentUser, kScratch, "Title", title));
  EXPECT_EQ(title, "");
  // Deleting a value that is already gone fails, unlike deleting a missing key.
  EXPECT_FALSE(RegDeleteValue(kHkeyCurrentUser, kScratch, "Title"));
}

TEST_F(RegistryWrappersTest, FailedReadsClearOrKeepTheOutValue) {
  ASSERT_TRUE(RegCreateSubKey(kHkeyCurrentUser, kParent, kScratchName));
  ASSERT_TRUE(RegWriteDword(kHkeyCurrentUser, kScratch, "Number", 7));
  // Lengths around the 260-byte read buffer: 259 characters and the terminator fit, 260 do not.
  ASSERT_TRUE(RegWriteString(kHkeyCurrentUser, kScratch, "Long", std::string(260, 'a')));
  ASSERT_TRUE(RegWriteString(kHkeyCurrentUser, kScratch, "Longest", std::string(259, 'a')));

  std::string text = "before";
  EXPECT_FALSE(RegReadString(kHkeyCurrentUser, kScratch + std::string("\\Missing"), "X", text));
  EXPECT_EQ(text, "before") << "a key that does not open leaves it alone";
  EXPECT_FALSE(RegReadString(kHkeyCurrentUser, kScratch, "Number", text));
  EXPECT_EQ(text, "") << "wrong type";
  text = "before";
  EXPECT_FALSE(RegReadString(kHkeyCurrentUser, kScratch, "Long", text));
  EXPECT_EQ(text, "") << "260 bytes and a NUL do not fit";
  EXPECT_TRUE(RegReadString(kHkeyCurrentUser, kScratch, "Longest", text));
  EXPECT_EQ(text, std::string(259, 'a'));

  std::uint32_t number = 5;
  // A missing value in a key that exists resets the number to 0, while a key that does not open
  // leaves it as it was, just as for strings.
  EXPECT_FALSE(RegReadDword(kHkeyCurrentUser, kScratch, "Missing", number));
  EXPECT_EQ(number, 0u);
  number = 5;
  EXPECT_FALSE(RegReadDword(kHkeyCurrentUser, kScratch + std::string("\\Missing"), "X", number));
  EXPECT_EQ(number, 5u);
}

// A string stored without its terminator still ends where the buffer's NULs
// begin, unless it fills the whole 260-byte buffer.
TEST_F(RegistryWrappersTest, StringsStoredWithoutTerminator) {
  ASSERT_TRUE(RegCreateSubKey(kHkeyCurrentUser, kParent, kScratchName));
  // Written through the raw API so that the stored data ends without a NUL, which the wrappers
  // never produce.
  const auto storeBare = [](const wchar_t* name, const std::wstring& text) {
    RegSetKeyValueW(HKEY_CURRENT_USER, win32::ToUtf16(kScratch).c_str(), name, REG_SZ, text.data(),
                    static_cast<DWORD>(text.size() * sizeof(wchar_t)));
  };
  storeBare(L"Short", L"abc");
  // 260 characters fill the whole buffer, so no NUL follows them and the read fails and clears the
  // text.
  storeBare(L"Full", std::wstring(260, L'a'));
  std::string text = "before";
  EXPECT_TRUE(RegReadString(kHkeyCurrentUser, kScratch, "Short", text));
  EXPECT_EQ(text, "abc");
  EXPECT_FALSE(RegReadString(kHkeyCurrentUser, kScratch, "Full", text));
  EXPECT_EQ(text, "");
}

}  // namespace
