// The registry at the level of its system calls, on the fakes and on the real
// machine alike: strings measured against the caller's buffer in the system's
// code page, types kept, and the rules on keys and values.
#include <gtest/gtest.h>

#include "arena.h"

namespace {

using contract::Arena;
using platform::kRegDword;
using platform::kRegExpandSz;
using platform::kRegSz;

// Access masks handed to CreateKey and OpenKey as they stand.
constexpr std::uint32_t kKeyRead = 0x20019;
constexpr std::uint32_t kAllAccess = 0xF003F;

// Joins that many copies of text; zero or fewer times gives an empty string.
std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// One string value set under the scratch key and read back through a buffer of 260 bytes.
struct StringCase {
  const char* what;
  std::uint32_t type;
  std::string stored;          // as set, terminator included where one is stored
  std::string read;            // as it comes back
  std::uint32_t japaneseSize;  // bytes in code page 932; 0: larger than the buffer
  std::uint32_t westernSize;   // bytes in code page 1252
};

void PrintTo(const StringCase& c, std::ostream* out) { *out << c.what; }

// Sizes count the terminator: 258 letters make 259 bytes and 259 make 260, the whole buffer, so
// 260 letters with their terminator are 261 and come back as nothing. Each kanji counts two in
// code page 932, so 129 give 259 and 130 give 261, while in 1252 they count one each, giving 130
// and 131.
const StringCase kStrings[] = {
    {"258 letters and the terminator", kRegSz, std::string(258, 'a') + '\0',
     std::string(258, 'a') + '\0', 259, 259},
    {"259 letters fill the buffer", kRegSz, std::string(259, 'a') + '\0',
     std::string(259, 'a') + '\0', 260, 260},
    {"260 letters do not fit", kRegSz, std::string(260, 'a') + '\0', "", 0, 0},
    {"kanji are two bytes in Japanese, one in Western", kRegSz, "連携翻訳" + std::string(1, '\0'),
     "連携翻訳" + std::string(1, '\0'), 9, 5},
    {"half-width katakana are one byte", kRegSz, "ｾｯﾄｱｯﾌﾟ" + std::string(1, '\0'),
     "ｾｯﾄｱｯﾌﾟ" + std::string(1, '\0'), 8, 8},
    {"accented letters are one byte", kRegSz, Repeated("é", 200) + '\0', Repeated("é", 200) + '\0',
     201, 201},
    {"129 kanji fit in Japanese", kRegSz, Repeated("訳", 129) + '\0', Repeated("訳", 129) + '\0',
     259, 130},
    {"130 kanji do not", kRegSz, Repeated("訳", 130) + '\0', Repeated("訳", 130) + '\0', 0, 131},
    {"expandable text stays unexpanded", kRegExpandSz, "%SystemRoot%\\velta" + std::string(1, '\0'),
     "%SystemRoot%\\velta" + std::string(1, '\0'), 19, 19},
    // The text's own terminator follows it in memory, and the system counts it in.
    {"a string set without its terminator gets one", kRegSz, "abc", std::string("abc\0", 4), 4, 4},
    {"an empty string", kRegSz, std::string(1, '\0'), std::string(1, '\0'), 1, 1},
};

class RegistryContract : public testing::TestWithParam<StringCase> {};

TEST_P(RegistryContract, StringsComeBackAsStoredAndAreMeasuredInTheCodePage) {
  const StringCase& c = GetParam();
  for (const unsigned codePage : contract::CodePages()) {
    SCOPED_TRACE(testing::Message() << c.what << " (code page " << codePage << ")");
    const auto arena = contract::MakeArena(codePage);
    auto& registry = arena->Registry();
    ASSERT_TRUE(registry.SetValue(arena->ScratchKey(), "Value", c.type, c.stored));
    // Names match without regard to case: the value is set as Value and asked for as VALUE.
    const auto read = registry.QueryValue(arena->ScratchKey(), "VALUE", 260);
    const std::uint32_t size = codePage == 932 ? c.japaneseSize : c.westernSize;
    // A value larger than the buffer comes back empty, yet it is not a failed read; the next
    // assertion keeps the two apart.
    ASSERT_EQ(static_cast<bool>(read), size != 0);
    ASSERT_FALSE(read.failed());
    // Nothing more can be checked for a value that did not fit.
    if (!read) continue;
    EXPECT_EQ(read->type, c.type);
    EXPECT_EQ(read->data, c.read);
    EXPECT_EQ(read->size, size);
  }
}

INSTANTIATE_TEST_SUITE_P(Registry, RegistryContract, testing::ValuesIn(kStrings));

TEST(RegistryContractValues, ANumberIsItsFourBytesAndMustFitTheBuffer) {
  for (const unsigned codePage : contract::CodePages()) {
    const auto arena = contract::MakeArena(codePage);
    auto& registry = arena->Registry();
    const std::string bytes("\x78\x56\x34\x12", 4);
    ASSERT_TRUE(registry.SetValue(arena->ScratchKey(), "Number", kRegDword, bytes));
    // The four bytes need a buffer of four; a buffer of three gives nothing, just as a missing
    // value does.
    const auto read = registry.QueryValue(arena->ScratchKey(), "Number", 4);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->type, kRegDword);
    EXPECT_EQ(read->data, bytes);
    EXPECT_EQ(read->size, 4u);
    EXPECT_FALSE(registry.QueryValue(arena->ScratchKey(), "Number", 3));
    EXPECT_FALSE(registry.QueryValue(arena->ScratchKey(), "Missing", 260));
    // Deletion matches the name without regard to case, and a second deletion of the same value
    // reports false.
    EXPECT_TRUE(registry.DeleteValue(arena->ScratchKey(), "NUMBER"));
    EXPECT_FALSE(registry.DeleteValue(arena->ScratchKey(), "Number")) << "already gone";
  }
}

TEST(RegistryContractKeys, MasksAndTheTreeAreKeptAsWindowsKeepsThem) {
  for (const unsigned codePage : contract::CodePages()) {
    const auto arena = contract::MakeArena(codePage);
    auto& registry = arena->Registry();
    const std::string& path = arena->ScratchPath();
    // Child is made with the full mask and given a value, so that reopening it as CHILD proves
    // that CreateKey opens an existing key with its values kept.
    const auto child = registry.CreateKey(arena->ScratchKey(), "Child", kAllAccess);
    ASSERT_TRUE(child);
    ASSERT_TRUE(registry.SetValue(*child, "Kept", kRegSz, std::string("x\0", 2)));
    const auto again = registry.CreateKey(arena->ScratchKey(), "CHILD", kAllAccess);
    ASSERT_TRUE(again) << "an existing key opens";
    EXPECT_TRUE(registry.QueryValue(*again, "Kept", 260));
    const auto grandchild = registry.CreateKey(*child, "Grandchild", kAllAccess);
    ASSERT_TRUE(grandchild);
    registry.CloseKey(*grandchild);
    registry.CloseKey(*again);

    // Opened by its full path below the current user with a narrower mask, so any write through
    // this handle must fail.
    const auto reading = registry.OpenKey(platform::kHkeyCurrentUser, path + "\\Child", 0x19);
    ASSERT_TRUE(reading);
    EXPECT_FALSE(registry.SetValue(*reading, "New", kRegSz, std::string("x\0", 2)))
        << "a key opened for reading is not written";
    registry.CloseKey(*reading);

    // The order matters: Child cannot be deleted while Grandchild is under it, so the grandchild,
    // already closed, is deleted first, and Child's own handle is closed before Child itself is
    // deleted.
    EXPECT_FALSE(registry.DeleteKey(arena->ScratchKey(), "Child")) << "a key with subkeys stays";
    EXPECT_TRUE(registry.DeleteKey(*child, "Grandchild"));
    registry.CloseKey(*child);
    EXPECT_TRUE(registry.DeleteKey(arena->ScratchKey(), "Child"));
    // After the deletion the open yields nothing but is not marked failed, the same split between
    // absent and failed as for values.
    const auto gone = registry.OpenKey(platform::kHkeyCurrentUser, path + "\\Child", kKeyRead);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(gone.failed()) << "a key that is not there is no failed look-up";
    EXPECT_FALSE(registry.DeleteKey(arena->ScratchKey(), "Child")) << "already gone";
  }
}

}  // namespace
