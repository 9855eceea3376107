/*
 * Tests the Reg* wrappers over the fake registry: reading strings and DWORDs, writing values,
 * creating and deleting subkeys, and telling whether a key is present. The fixture adds
 * HKLM\SOFTWARE\Test as a machine key this user may write. Masks() lists the access masks of every
 * key opening in order, so each test checks how a call opened its keys as well as what it
 * returned. The destructor checks that every handle opened during the test was closed.
 */
#include "core/registry.h"

#include <vector>

#include "machine_test.h"

namespace {

using platform::kHkeyCurrentUser;
using platform::kHkeyLocalMachine;

constexpr const char* kKey = "SOFTWARE\\Test";
// The fake registry is addressed with the hive prefix, while the functions under test take the
// hive handle and kKey separately.
constexpr const char* kFullKey = "HKLM\\SOFTWARE\\Test";

class RegistryTest : public MachineTest {
 protected:
  // A machine key this test's user may write, unlike the machine's own.
  RegistryTest() { machine.registry.AddKey(kFullKey, /*userMayWrite=*/true); }
  // Runs after every test, so a call that leaves a key open fails whichever test made it.
  ~RegistryTest() override { EXPECT_EQ(machine.registry.OpenHandleCount(), 0u); }

  // Gathers the access mask of each opening in the order the keys were opened.
  std::vector<std::uint32_t> Masks() const {
    std::vector<std::uint32_t> masks;
    for (const auto& opening : machine.registry.openings) masks.push_back(opening.access);
    return masks;
  }
};

// Plain and expandable strings come back exactly as stored, with no variables expanded. A DWORD or
// a missing value returns false and empties the out-value, while a key that does not open leaves
// it as "old".
TEST_F(RegistryTest, ReadStringTakesStringsAsStoredAndRefusesOtherTypes) {
  machine.registry.SetString(kFullKey, "Plain", "C:\\Product");
  machine.registry.SetString(kFullKey, "Expand", "%SystemRoot%\\x", platform::kRegExpandSz);
  machine.registry.SetDword(kFullKey, "Number", 7);
  std::string value = "old";
  EXPECT_TRUE(RegReadString(kHkeyLocalMachine, kKey, "Plain", value));
  EXPECT_EQ(value, "C:\\Product");
  EXPECT_TRUE(RegReadString(kHkeyLocalMachine, kKey, "Expand", value));
  EXPECT_EQ(value, "%SystemRoot%\\x");
  value = "old";
  EXPECT_FALSE(RegReadString(kHkeyLocalMachine, kKey, "Number", value));
  EXPECT_EQ(value, "");
  value = "old";
  EXPECT_FALSE(RegReadString(kHkeyLocalMachine, kKey, "Missing", value));
  EXPECT_EQ(value, "");
  value = "old";
  EXPECT_FALSE(RegReadString(kHkeyLocalMachine, "SOFTWARE\\Nowhere", "Plain", value));
  EXPECT_EQ(value, "old") << "a key that does not open leaves the out-value alone";
}

// The limit counts bytes, not characters, so a two-byte kanji string fails at 130 characters while
// a one-byte kana string still fits at 259.
TEST_F(RegistryTest, ReadStringFitsUpTo260BytesWithItsTerminator) {
  struct Case {
    std::string text;
    bool fits;
  };
  const std::string kanji = "訳";  // two bytes in the system code page
  const std::string kana = "ｾ";    // one byte
  std::string kanji129, kanji130, kana259;
  for (int i = 0; i < 129; ++i) kanji129 += kanji;
  kanji130 = kanji129 + kanji;
  for (int i = 0; i < 259; ++i) kana259 += kana;
  const Case cases[] = {
      {std::string(257, 'x'), true},   // 258 bytes with the NUL
      {std::string(258, 'x'), true},   // 259
      {std::string(259, 'x'), true},   // 260
      {std::string(260, 'x'), false},  // 261
      {kanji129, true},                // 259
      {kanji130, false},               // 261
      {kana259, true},                 // 260
  };
  for (const auto& c : cases) {
    machine.registry.SetString(kFullKey, "Long", c.text);
    std::string value = "old";
    EXPECT_EQ(RegReadString(kHkeyLocalMachine, kKey, "Long", value), c.fits) << c.text.size();
    EXPECT_EQ(value, c.fits ? c.text : "");
  }
}

// Raw data without a NUL is accepted when there is room left for the terminator: "abc" reads, but
// 260 bytes fill the buffer and fail.
TEST_F(RegistryTest, ReadStringWithoutStoredTerminatorFailsOnlyWhenItFillsTheBuffer) {
  machine.registry.SetRaw(kFullKey, "Short", platform::kRegSz, "abc");
  machine.registry.SetRaw(kFullKey, "Full", platform::kRegSz, std::string(260, 'y'));
  std::string value;
  EXPECT_TRUE(RegReadString(kHkeyLocalMachine, kKey, "Short", value));
  EXPECT_EQ(value, "abc");
  EXPECT_FALSE(RegReadString(kHkeyLocalMachine, kKey, "Full", value));
  EXPECT_EQ(value, "");
}

// The locked key refuses the wider mask, so platform id 1 and NT 4 fail to read it, while NT 5 and
// later, and a system that reported no version, open it with the narrower mask and read.
TEST_F(RegistryTest, ReadStringOpensReadOnlyOnNt5SoAProtectedMachineKeyStillReads) {
  machine.registry.AddKey("HKLM\\SOFTWARE\\Locked");  // the machine's: read-only for the user
  machine.registry.SetString("HKLM\\SOFTWARE\\Locked", "V", "yes");
  struct Case {
    std::uint32_t platformId, major;
    std::uint32_t mask;
    bool reads;
  };
  const Case cases[] = {{2, 5, 0x19, true},
                        {2, 6, 0x19, true},
                        {2, 4, 0x1F, false},
                        {1, 4, 0x1F, false},
                        // A system that could not tell its version: read as NT 5 reads.
                        {0, 0, 0x19, true}};
  for (const auto& c : cases) {
    machine.osVersion.info.platformId = c.platformId;
    machine.osVersion.info.majorVersion = c.major;
    // Clears the openings so that Masks() holds only this case's single opening.
    machine.registry.openings.clear();
    std::string value;
    EXPECT_EQ(RegReadString(kHkeyLocalMachine, "SOFTWARE\\Locked", "V", value), c.reads);
    EXPECT_EQ(Masks(), std::vector<std::uint32_t>{c.mask});
  }
}

// The wrong types (a string, and raw type 3) and a missing value give false and zero, while an
// unopenable key leaves 99. That makes five openings in all: one for Bits, three for the failures,
// and one attempt on the missing key.
TEST_F(RegistryTest, ReadDwordSetsZeroOnlyWhenTheKeyOpens) {
  machine.registry.SetDword(kFullKey, "Bits", 0x4000001);
  machine.registry.SetString(kFullKey, "Text", "1");
  machine.registry.SetRaw(kFullKey, "Binary", 3, std::string(4, '\x01'));
  std::uint32_t value = 99;
  EXPECT_TRUE(RegReadDword(kHkeyLocalMachine, kKey, "Bits", value));
  EXPECT_EQ(value, 0x4000001u);
  for (const char* name : {"Text", "Binary", "Missing"}) {
    value = 99;
    EXPECT_FALSE(RegReadDword(kHkeyLocalMachine, kKey, name, value)) << name;
    EXPECT_EQ(value, 0u) << name;
  }
  value = 99;
  EXPECT_FALSE(RegReadDword(kHkeyLocalMachine, "SOFTWARE\\Nowhere", "Bits", value));
  EXPECT_EQ(value, 99u);
  EXPECT_EQ(Masks(), std::vector<std::uint32_t>(5, 0x20019));
}

// The string is stored with its NUL and the DWORD as little-endian bytes. Writes to the missing
// key fail without creating it, so the four openings are the two writes plus the two failed
// attempts.
TEST_F(RegistryTest, WritesStoreTypedValuesButNeverCreateTheKey) {
  EXPECT_TRUE(RegWriteString(kHkeyLocalMachine, kKey, "S", "連携翻訳"));
  EXPECT_TRUE(RegWriteDword(kHkeyLocalMachine, kKey, "D", 0x12345678));
  const auto* s = machine.registry.Find(kFullKey, "S");
  const auto* d = machine.registry.Find(kFullKey, "D");
  ASSERT_TRUE(s && d);
  EXPECT_EQ(s->type, platform::kRegSz);
  EXPECT_EQ(s->data, std::string("連携翻訳") + '\0');
  EXPECT_EQ(d->type, platform::kRegDword);
  EXPECT_EQ(d->data, std::string("\x78\x56\x34\x12", 4));
  EXPECT_FALSE(RegWriteString(kHkeyLocalMachine, "SOFTWARE\\Test\\New", "S", "x"));
  EXPECT_FALSE(RegWriteDword(kHkeyLocalMachine, "SOFTWARE\\Test\\New", "D", 1));
  EXPECT_FALSE(machine.registry.HasKey("HKLM\\SOFTWARE\\Test\\New"));
  EXPECT_EQ(Masks(), std::vector<std::uint32_t>(4, 0x20006));
}

// An existing subkey is opened once and keeps its values. A missing one takes two openings, the
// second with mask 0x4, before it is created. A missing parent or a parent the user may not write
// gives false.
TEST_F(RegistryTest, CreateSubKeyLeavesAnExistingKeyAndMakesAMissingOne) {
  machine.registry.AddKey("HKCU\\SOFTWARE\\Test\\LINKPREP");
  machine.registry.SetString("HKCU\\SOFTWARE\\Test\\LINKPREP", "ReturnNo", "0");
  EXPECT_TRUE(RegCreateSubKey(kHkeyCurrentUser, kKey, "LINKPREP"));
  EXPECT_NE(machine.registry.Find("HKCU\\SOFTWARE\\Test\\LINKPREP", "ReturnNo"), nullptr);
  EXPECT_EQ(Masks(), std::vector<std::uint32_t>{0x20019});

  machine.registry.openings.clear();
  EXPECT_TRUE(RegCreateSubKey(kHkeyLocalMachine, kKey, "INSTALLINFO"));
  EXPECT_TRUE(machine.registry.HasKey("HKLM\\SOFTWARE\\Test\\INSTALLINFO"));
  EXPECT_EQ(Masks(), (std::vector<std::uint32_t>{0x20019, 0x4}));

  EXPECT_FALSE(RegCreateSubKey(kHkeyLocalMachine, "SOFTWARE\\Nowhere", "X"));
  machine.registry.AddKey("HKLM\\SOFTWARE\\Locked");
  EXPECT_FALSE(RegCreateSubKey(kHkeyLocalMachine, "SOFTWARE\\Locked", "X"));
}

// A deletion opens the parent twice with two different masks. Deleting a key that is already gone
// still returns true, but a child under a parent the user may not write stays and the call gives
// false.
TEST_F(RegistryTest, DeleteSubKeySucceedsWhenTheKeyIsGoneEitherWay) {
  machine.registry.AddKey("HKLM\\SOFTWARE\\Test\\Old", /*userMayWrite=*/true);
  EXPECT_TRUE(RegDeleteSubKey(kHkeyLocalMachine, kKey, "Old"));
  EXPECT_FALSE(machine.registry.HasKey("HKLM\\SOFTWARE\\Test\\Old"));
  EXPECT_EQ(Masks(), (std::vector<std::uint32_t>{0x20019, 0x2001F}));
  EXPECT_TRUE(RegDeleteSubKey(kHkeyLocalMachine, kKey, "Old"));

  machine.registry.AddKey("HKLM\\SOFTWARE\\Locked\\Child", /*userMayWrite=*/true);
  EXPECT_FALSE(RegDeleteSubKey(kHkeyLocalMachine, "SOFTWARE\\Locked", "Child"));
  EXPECT_TRUE(machine.registry.HasKey("HKLM\\SOFTWARE\\Locked\\Child"));
}

// A key that does not open for a reason other than its absence may be
// there: a deletion tries it rather than take it for gone.
TEST_F(RegistryTest, AKeyThatCouldNotBeLookedUpIsNotTakenForGone) {
  machine.registry.AddKey("HKLM\\SOFTWARE\\Test\\Old", /*userMayWrite=*/true);
  // Only the first opening fails, which gives Unknown, and the following lookups answer normally.
  // An opening failure injected again before the deletion does not stop the key from being
  // deleted.
  machine.faults.FailNth(fakes::Operation::RegistryOpenKey, 1);
  EXPECT_EQ(RegKeyPresence(kHkeyLocalMachine, kKey, "Old"), Presence::Unknown);
  EXPECT_EQ(RegKeyPresence(kHkeyLocalMachine, kKey, "Old"), Presence::Present);
  EXPECT_EQ(RegKeyPresence(kHkeyLocalMachine, kKey, "Gone"), Presence::Absent);
  machine.faults.FailNth(fakes::Operation::RegistryOpenKey, 4);
  EXPECT_TRUE(RegDeleteSubKey(kHkeyLocalMachine, kKey, "Old"));
  EXPECT_FALSE(machine.registry.HasKey("HKLM\\SOFTWARE\\Test\\Old"));
}

// Deleting a value that is already gone, or a value under a missing key, returns false, and all
// three attempts open with the same mask. RegKeyExists looks only in the hive it is given.
TEST_F(RegistryTest, DeleteValueAndKeyExists) {
  machine.registry.SetString(kFullKey, "V", "x");
  EXPECT_TRUE(RegDeleteValue(kHkeyLocalMachine, kKey, "V"));
  EXPECT_EQ(machine.registry.Find(kFullKey, "V"), nullptr);
  EXPECT_FALSE(RegDeleteValue(kHkeyLocalMachine, kKey, "V"));
  EXPECT_FALSE(RegDeleteValue(kHkeyLocalMachine, "SOFTWARE\\Nowhere", "V"));
  EXPECT_EQ(Masks(), std::vector<std::uint32_t>(3, 0x2001F));

  EXPECT_TRUE(RegKeyExists(kHkeyLocalMachine, "SOFTWARE", "Test"));
  EXPECT_FALSE(RegKeyExists(kHkeyLocalMachine, "SOFTWARE", "Nowhere"));
  EXPECT_FALSE(RegKeyExists(kHkeyCurrentUser, "SOFTWARE", "Test"));
}

// A failed query still empties the out-value, because the key itself opened; failed writes and
// creations simply return false.
TEST_F(RegistryTest, AFailingSystemCallIsAFalseResultNeverAFailure) {
  machine.registry.SetString(kFullKey, "V", "x");
  machine.faults.Fail(fakes::Operation::RegistryQueryValue);
  machine.faults.Fail(fakes::Operation::RegistrySetValue);
  machine.faults.Fail(fakes::Operation::RegistryCreateKey);
  std::string value = "old";
  EXPECT_FALSE(RegReadString(kHkeyLocalMachine, kKey, "V", value));
  EXPECT_EQ(value, "");
  EXPECT_FALSE(RegWriteString(kHkeyLocalMachine, kKey, "V", "y"));
  EXPECT_FALSE(RegCreateSubKey(kHkeyLocalMachine, kKey, "New"));
}

}  // namespace
