// The file-system adapter against the real file system, in a scratch folder:
// what the contract tables (tests/contract) do not show.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/win32/win32.h"
#include "platform/win32/win32_files.h"
#include "test_support.h"

namespace {

using platform::kAttrDirectory;
using platform::kAttrHidden;
using win32::ToUtf16;

// An ASSERT inside a void helper returns only from the helper; the calling test goes on after a
// failure.
void SetAttributes(const std::string& path, DWORD attributes) {
  ASSERT_TRUE(SetFileAttributesW(ToUtf16(path).c_str(), attributes));
}

// Any failure of GetFileAttributesW counts as "does not exist", not only absence.
bool Exists(const std::string& path) {
  return GetFileAttributesW(ToUtf16(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

class FilesTest : public testing::Test {
 protected:
  win32::Win32FileSystem files_;
  win32_tests::ScratchFolder scratch_;
};

TEST_F(FilesTest, FindEntryGivesTheAttributesOfExactlyThatPath) {
  win32_tests::WriteBytes(scratch_ / "VELTA130.dot", "normal");
  win32_tests::WriteBytes(scratch_ / "hidden.dot", "hidden");
  SetAttributes(scratch_ / "hidden.dot", FILE_ATTRIBUTE_HIDDEN);

  // FindEntry gives the platform attribute flags, tested here with the masks kAttrHidden and
  // kAttrDirectory.
  const auto normal = files_.FindEntry(scratch_ / "VELTA130.dot");
  ASSERT_TRUE(normal);
  EXPECT_EQ(*normal & (kAttrHidden | kAttrDirectory), 0u);
  const auto hidden = files_.FindEntry(scratch_ / "hidden.dot");
  ASSERT_TRUE(hidden);
  EXPECT_TRUE(*hidden & kAttrHidden);
  const auto folder = files_.FindEntry(scratch_.Path());
  ASSERT_TRUE(folder);
  EXPECT_TRUE(*folder & kAttrDirectory);

  EXPECT_FALSE(files_.FindEntry(scratch_ / "missing.dot"));
  // Taken as a pattern, "*.dot" would match both files. FindEntry must treat it as a name and find
  // nothing.
  EXPECT_FALSE(files_.FindEntry(scratch_ / "*.dot")) << "a pattern is not a name";
}

// A folder that another program holds open without sharing cannot be looked
// in: that is no answer, and must not read as "not there".
TEST_F(FilesTest, AFolderHeldWithoutSharingGivesNoAnswerRatherThanNothing) {
  const std::string folder = scratch_ / "held";
  // CreateFolder returns an error value that is false on success, hence ASSERT_FALSE.
  ASSERT_FALSE(files_.CreateFolder(folder));
  win32_tests::WriteBytes(folder + "\\VELTA130.dot", "placed");
  // Share mode 0 denies every other open of the folder. FILE_FLAG_BACKUP_SEMANTICS is what lets
  // CreateFileW open a directory at all.
  const HANDLE held = CreateFileW(ToUtf16(folder).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const auto found = files_.FindEntry(folder + "\\VELTA130.dot");
  const auto listed = files_.Enumerate(folder + "\\*");
  // The handle is closed before the assertions, so a failed assertion cannot leave the folder
  // held.
  CloseHandle(held);

  // The results have a failed state of their own, with ERROR_SHARING_VIOLATION, distinct from an
  // entry that is missing.
  ASSERT_TRUE(found.failed());
  EXPECT_EQ(found.error().code, static_cast<std::uint32_t>(ERROR_SHARING_VIOLATION));
  ASSERT_TRUE(listed.failed());
  EXPECT_EQ(listed.error().code, static_cast<std::uint32_t>(ERROR_SHARING_VIOLATION));
  EXPECT_TRUE(files_.FindEntry(folder + "\\VELTA130.dot")) << "once it is let go";
}

TEST_F(FilesTest, EnumerateListsMatchingEntriesWithTheirAttributesAndJapaneseNames) {
  const std::string folder = scratch_ / "翻訳";
  ASSERT_FALSE(files_.CreateFolder(folder));
  win32_tests::WriteBytes(folder + "\\VELTA120.dot", "");
  win32_tests::WriteBytes(folder + "\\連携.dot", "");
  win32_tests::WriteBytes(folder + "\\notes.txt", "");
  SetAttributes(folder + "\\VELTA120.dot", FILE_ATTRIBUTE_HIDDEN);
  ASSERT_FALSE(files_.CreateFolder(folder + "\\sub.dot"));

  // "*.dot" matches the hidden file, the folder sub.dot and the Japanese name, but not notes.txt.
  // The matches are sorted before checking.
  auto entries = files_.Enumerate(folder + "\\*.dot");
  ASSERT_TRUE(entries);
  std::sort(entries->begin(), entries->end(),
            [](const auto& a, const auto& b) { return a.name < b.name; });
  ASSERT_EQ(entries->size(), 3u);
  EXPECT_EQ((*entries)[0].name, "VELTA120.dot");
  EXPECT_TRUE((*entries)[0].attributes & kAttrHidden);
  EXPECT_EQ((*entries)[1].name, "sub.dot");
  EXPECT_TRUE((*entries)[1].attributes & kAttrDirectory);
  EXPECT_EQ((*entries)[2].name, "連携.dot");

  // A pattern with no match gives a false result, and so does a folder with nothing in it.
  EXPECT_FALSE(files_.Enumerate(folder + "\\*.xla"));
  EXPECT_FALSE(files_.Enumerate(folder + "\\sub.dot\\*")) << "an empty folder lists nothing";
}

TEST_F(FilesTest, DeleteFolderTreeRemovesEverythingBelow) {
  const std::string tree = scratch_ / "VELTA";
  ASSERT_FALSE(files_.CreateFolder(tree));
  ASSERT_FALSE(files_.CreateFolder(tree + "\\deeper"));
  win32_tests::WriteBytes(tree + "\\VELACRO.API", "plug-in");
  win32_tests::WriteBytes(tree + "\\deeper\\hidden.dat", "");
  SetAttributes(tree + "\\deeper\\hidden.dat", FILE_ATTRIBUTE_HIDDEN);

  // The hidden file two levels down does not stop the removal. The tree goes, and scratch_ stays.
  EXPECT_FALSE(files_.DeleteFolderTree(tree));
  EXPECT_FALSE(Exists(tree));
  EXPECT_TRUE(Exists(scratch_.Path()));
}

TEST_F(FilesTest, ProgramFolderHoldsTheProgramAndHasNoTrailingSeparator) {
  const std::string folder = files_.ProgramFolder();
  ASSERT_FALSE(folder.empty());
  // With no trailing backslash, folder + "\\name" has exactly one separator.
  EXPECT_NE(folder.back(), '\\');
  EXPECT_TRUE(files_.FindEntry(folder + "\\linkprep_win32_tests.exe"));
}

}  // namespace
