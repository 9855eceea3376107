/*
 * Checks InstallAcrobatPlugin and InstallReaderPlugin through the PluginTest wrappers. The tests
 * check which plug-in file lands in each reader's VELTA folder for each product type, and how
 * removal deletes that folder and clears only that reader's bit in the record. They also check
 * that a record that cannot be read or written stays as it was. A table of failures, run once per
 * row, checks that a failing step returns false with the text for its reader and operation and
 * leaves the record as it was. Each case sets the product type and record itself, because a
 * successful call changes them.
 */
#include <functional>

#include "plugin_test.h"

namespace {

// These namespace-level aliases let the failure table's capture-less lambdas, which sit outside
// any PluginTest member, name the paths unqualified; unnamed namespaces in one file are one
// namespace, so the second block below sees them.
constexpr const char* kAcrobatVelacro = PluginTest::kAcrobatVelacro;
constexpr const char* kAcrobatVelAcroF = PluginTest::kAcrobatVelAcroF;
constexpr const char* kReaderVelacro = PluginTest::kReaderVelacro;

// The product type decides which file Acrobat install places: under the Acrobat type it is
// VELACRO.API, under the other type VelAcroF.api, as the cases show.
constexpr std::uint32_t kAcrobatProductType = 0x4800001;
constexpr std::uint32_t kOtherProductType = 0x800001;

TEST_F(PluginTest, AcrobatInstallPutsTheFileOfTheProductType) {
  struct Case {
    const char* name;
    std::uint32_t productType;
    std::optional<std::string> velacroBefore, velAcroFBefore;
    std::optional<std::string> velacroAfter, velAcroFAfter;
    std::uint32_t recordAfter;
  };
  // Traced: the other type with an old VELACRO.API ends with that file gone, VelAcroF.api placed
  // and the record raised from 0x1 to 0x5; the Acrobat type with VelAcroF.api already there leaves
  // both files as found and the record at 0x1.
  const Case cases[] = {
      {"other type, an old VELACRO.API in the folder", kOtherProductType, "old", std::nullopt,
       std::nullopt, kVelAcroFText, 0x5},
      {"other type, no plug-in folder yet", kOtherProductType, std::nullopt, std::nullopt,
       std::nullopt, kVelAcroFText, 0x5},
      {"Acrobat type, VelAcroF.api in place already", kAcrobatProductType, std::nullopt, "earlier",
       std::nullopt, "earlier", 0x1},
      {"Acrobat type, an old VELACRO.API", kAcrobatProductType, "old", std::nullopt, kVelacroText,
       std::nullopt, 0x5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without a VELTA folder so no file carries over from the case before; the
    // result is dropped because the folder may not exist.
    static_cast<void>(machine.files.DeleteFolderTree(kAcrobatVelta));
    if (c.velacroBefore) machine.files.AddFile(kAcrobatVelacro, *c.velacroBefore);
    if (c.velAcroFBefore) machine.files.AddFile(kAcrobatVelAcroF, *c.velAcroFBefore);
    SetProductType(c.productType);
    // The record is put back to 0x1 each time because a successful case adds the 0x4 bit.
    SetRecord(0x1);
    EXPECT_TRUE(Acrobat(true));
    EXPECT_EQ(File(kAcrobatVelacro), c.velacroAfter);
    EXPECT_EQ(File(kAcrobatVelAcroF), c.velAcroFAfter);
    EXPECT_EQ(Record(), c.recordAfter);
    EXPECT_EQ(message, "untouched");
  }
  EXPECT_EQ(File(kShippedVelacro), kVelacroText);
  EXPECT_EQ(File(kShippedVelAcroF), kVelAcroFText);
}

TEST_F(PluginTest, ReaderInstallAlwaysPutsVelacroAndKeepsTheOtherBits) {
  SetProductType(kAcrobatProductType);
  // From 0x5 to 0x7: Reader install adds the 0x2 bit and keeps the others; the second install
  // finds the bit set and the record stays 0x7.
  SetRecord(0x5);
  EXPECT_TRUE(Reader(true));
  EXPECT_EQ(File(kReaderVelacro), kVelacroText);
  EXPECT_EQ(Record(), 0x7u);

  SetProductType(kOtherProductType);
  machine.files.AddFile(kReaderVelacro, "older");
  machine.files.AddFile(std::string(kReaderVelta) + "\\VelAcroF.api", "not Reader's");
  EXPECT_TRUE(Reader(true));
  EXPECT_EQ(File(kReaderVelacro), kVelacroText) << "overwritten";
  EXPECT_EQ(File(std::string(kReaderVelta) + "\\VelAcroF.api"), "not Reader's");
  EXPECT_EQ(Record(), 0x7u);
}

// The product's folder goes with everything in it; the reader's other
// plug-ins, and the other reader's, stay.
TEST_F(PluginTest, RemovalTakesThePluginFolderAwayAndClearsOnlyItsBit) {
  machine.files.AddFile(kReaderVelacro, kVelacroText);
  machine.files.AddFile(std::string(kReaderVelta) + "\\my notes.txt", "the user's");
  // The hidden attribute keeps neither this file nor its subfolder from going with the folder.
  machine.files.AddFile(std::string(kReaderVelta) + "\\Deeper\\cache.dat", "",
                        platform::kAttrHidden);
  machine.files.AddFile(std::string(kReaderPlugins) + "\\Annots.api", "Adobe's");
  // VELTA.old starts with the same name but is a sibling folder, and it stays; only the VELTA
  // folder itself is removed.
  machine.files.AddFile(std::string(kReaderPlugins) + "\\VELTA.old\\VELACRO.API", "kept");
  machine.files.AddFile(kAcrobatVelAcroF, kVelAcroFText);
  SetRecord(0x7);

  EXPECT_TRUE(Reader(false));
  EXPECT_FALSE(machine.files.Exists(kReaderVelta));
  EXPECT_FALSE(machine.files.Exists(std::string(kReaderVelta) + "\\Deeper"));
  EXPECT_EQ(File(std::string(kReaderPlugins) + "\\Annots.api"), "Adobe's");
  EXPECT_EQ(File(std::string(kReaderPlugins) + "\\VELTA.old\\VELACRO.API"), "kept");
  EXPECT_EQ(File(kAcrobatVelAcroF), kVelAcroFText);
  EXPECT_EQ(Record(), 0x5u);

  EXPECT_TRUE(Acrobat(false));
  EXPECT_FALSE(machine.files.Exists(kAcrobatVelta));
  // Removal stops at VELTA: Acrobat's own plug_ins folder remains.
  EXPECT_TRUE(machine.files.Exists(kAcrobatPlugins));
  EXPECT_EQ(Record(), 0x1u);
  EXPECT_EQ(message, "untouched");
}

TEST_F(PluginTest, RemovalWithoutAFolderOnlyClearsTheBit) {
  SetRecord(0x7);
  // Acrobat has no VELTA folder and Reader's VELTA is a file, so each removal only clears its bit,
  // 0x7 to 0x3 and then to 0x1, and the file stays.
  machine.files.AddFile(kReaderVelta, "a file of that name is no plug-in folder");
  EXPECT_TRUE(Acrobat(false));
  EXPECT_EQ(Record(), 0x3u);
  EXPECT_TRUE(Reader(false));
  EXPECT_EQ(Record(), 0x1u);
  EXPECT_TRUE(machine.files.IsFile(kReaderVelta));
  EXPECT_EQ(message, "untouched");
}

TEST_F(PluginTest, AnUnreadableRecordIsLeftAsItIs) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const std::string key = kSystemInfo;
  const Case cases[] = {
      {"missing", [&] { machine.registry.Clear(); }},
      {"not a number", [&] { machine.registry.SetString(key, kRecord, "7"); }},
      {"a key the user may not write",
       [&] {
         machine.registry.Clear();
         // The user is not an administrator and the key is added as not writable, so the record
         // can be read but not changed.
         machine.registry.userIsAdministrator = false;
         machine.registry.AddKey(key, false);
         machine.registry.SetDword(key, kRecord, 0x1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    const auto* before = machine.registry.Find(key, kRecord);
    // The value is copied before the calls, so it is compared with what was there whatever the
    // calls then write.
    const std::optional<platform::RegValue> was =
        before ? std::optional<platform::RegValue>(*before) : std::nullopt;
    // Both an install and a removal return true even though the record cannot be used.
    EXPECT_TRUE(Reader(true));
    EXPECT_TRUE(Acrobat(false));
    const auto* after = machine.registry.Find(key, kRecord);
    ASSERT_EQ(after != nullptr, was.has_value());
    if (after) {
      EXPECT_EQ(after->type, was->type);
      EXPECT_EQ(after->data, was->data);
    }
  }
}

}  // namespace

// A step that fails stops the work at once, and what was done before stays
// done; the record is not touched.
namespace {

constexpr std::uint32_t kSharingViolation = 32;

// Each row sets up one fault, picks Acrobat or Reader and install or removal, and gives the exact
// message expected; arrange is a plain function pointer, so rows use capture-less lambdas.
struct Failure {
  const char* name;
  void (*arrange)(fakes::FakeMachine& machine);
  bool acrobat;
  bool install;
  const char* message;
};

const Failure kFailures[] = {
    {"NoPlugInsFolderBelowAcrobats",
     [](fakes::FakeMachine& m) {
       static_cast<void>(m.files.DeleteFolderTree(PluginTest::kAcrobatPlugins));
     },
     true, true, kAcrobatInstallFailed},
    {"PlugInsFolderMayNotBeWritten",
     [](fakes::FakeMachine& m) { m.faults.Fail(fakes::Operation::FilesCreateFolder); }, false, true,
     kReaderInstallFailed},
    {"ShippedFileMissing",
     [](fakes::FakeMachine& m) {
       static_cast<void>(m.files.DeleteFile(PluginTest::kShippedVelacro));
     },
     false, true, kReaderInstallFailed},
    {"ReadOnlyPluginFileInTheWay",
     [](fakes::FakeMachine& m) {
       m.files.AddFile(kReaderVelacro, "older", platform::kAttrReadOnly);
     },
     false, true, kReaderInstallFailed},
    {"PluginFileInUseByTheRunningReader",
     [](fakes::FakeMachine& m) {
       m.files.AddFile(kAcrobatVelAcroF, "older");
       m.faults.FailWithCode(fakes::Operation::FilesPlaceCopy, kSharingViolation);
     },
     true, true, kAcrobatInstallFailed},
    {"ReadOnlyVelacroTheOtherProductTypeMustTakeAway",
     [](fakes::FakeMachine& m) {
       // Under the fixture's other product type, Acrobat install has to remove VELACRO.API, and a
       // read-only copy makes that step fail.
       m.files.AddFile(kAcrobatVelacro, "old", platform::kAttrReadOnly);
     },
     true, true, kAcrobatInstallFailed},
    {"ReadOnlyFileKeepsTheFolderFromGoing",
     [](fakes::FakeMachine& m) {
       m.files.AddFile(kReaderVelacro, "placed", platform::kAttrReadOnly);
     },
     false, false, kReaderUninstallFailed},
    {"FolderCannotBeDeleted",
     [](fakes::FakeMachine& m) {
       m.files.AddFile(kAcrobatVelAcroF, "placed");
       m.faults.Fail(fakes::Operation::FilesDeleteFolderTree);
     },
     true, false, kAcrobatUninstallFailed},
};

class PluginFailureTest : public PluginTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(PluginFailureTest, GivesTheMessageOfTheApplicationAndTheOperation) {
  const Failure& failure = GetParam();
  // 0x6 differs from the fixture's 0x1, so any write a failing call made to the record would show.
  SetRecord(0x6);
  failure.arrange(machine);
  EXPECT_FALSE(failure.acrobat ? Acrobat(failure.install) : Reader(failure.install));
  EXPECT_EQ(message, failure.message);
  EXPECT_EQ(Record(), 0x6u);
}

// Each instance is named after its row; gtest accepts only letters, digits and underscores in
// these names.
INSTANTIATE_TEST_SUITE_P(Plugins, PluginFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PluginTest, WhatWasDoneBeforeAFailureStaysDone) {
  // Under the fixture's other product type, the old VELACRO.API is removed before VelAcroF.api is
  // copied; the missing shipped file fails the copy, and the removal is not undone.
  machine.files.AddFile(kAcrobatVelacro, "old");
  static_cast<void>(machine.files.DeleteFile(kShippedVelAcroF));
  EXPECT_FALSE(Acrobat(true));
  EXPECT_FALSE(machine.files.Exists(kAcrobatVelacro));
  EXPECT_FALSE(machine.files.Exists(kAcrobatVelAcroF));
}

}  // namespace
