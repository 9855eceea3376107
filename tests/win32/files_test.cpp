// The file-system adapter against the real file system, in a scratch folder.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/classic_error.h"
#include "platform/win32/win32.h"
#include "platform/win32/win32_files.h"
#include "test_support.h"

namespace {

using platform::kAttrDirectory;
using platform::kAttrHidden;
using platform::kAttrReadOnly;
using win32::ToUtf16;

void SetAttributes(const std::string& path, DWORD attributes) {
  ASSERT_TRUE(SetFileAttributesW(ToUtf16(path).c_str(), attributes));
}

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
  EXPECT_FALSE(files_.FindEntry(scratch_ / "*.dot")) << "a pattern is not a name";
}

// Each failure as the system reports it, and what the program makes of it:
// 75 for a target it may not write, a path error for a folder that is not there.
TEST_F(FilesTest, CopyDeleteAndCreateFolderReportTheSystemError) {
  win32_tests::WriteBytes(scratch_ / "source.xla", "add-in");
  win32_tests::WriteBytes(scratch_ / "locked.xla", "read-only");
  SetAttributes(scratch_ / "locked.xla", FILE_ATTRIBUTE_READONLY);
  struct Case {
    const char* what;
    platform::FileResult result;
    std::uint32_t code;
    long number;
  };
  const Case cases[] = {
      {"delete read-only", files_.DeleteFile(scratch_ / "locked.xla"), ERROR_ACCESS_DENIED,
       kErrPathFileAccess},
      {"copy onto read-only", files_.CopyFile(scratch_ / "source.xla", scratch_ / "locked.xla"),
       ERROR_ACCESS_DENIED, kErrPathFileAccess},
      {"delete missing", files_.DeleteFile(scratch_ / "missing.xla"), ERROR_FILE_NOT_FOUND,
       kErrFileNotFound},
      {"delete in missing folder", files_.DeleteFile(scratch_ / "missing\\VELTA130.dot"),
       ERROR_PATH_NOT_FOUND, kErrPathNotFound},
      {"copy into missing folder",
       files_.CopyFile(scratch_ / "source.xla", scratch_ / "missing\\target.xla"),
       ERROR_PATH_NOT_FOUND, kErrPathNotFound},
      {"copy missing source", files_.CopyFile(scratch_ / "missing.xla", scratch_ / "t.xla"),
       ERROR_FILE_NOT_FOUND, kErrFileNotFound},
      {"folder without parent", files_.CreateFolder(scratch_ / "a\\b"), ERROR_PATH_NOT_FOUND,
       kErrPathNotFound},
      {"folder that exists", files_.CreateFolder(scratch_.Path()), ERROR_ALREADY_EXISTS, 58},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.result);
    EXPECT_EQ(c.result->code, c.code);
    EXPECT_FALSE(c.result->text.empty());
    const ClassicError error = ToClassicError(*c.result);
    EXPECT_EQ(error.number, c.number);
    EXPECT_FALSE(error.description.empty());
  }
  EXPECT_TRUE(Exists(scratch_ / "locked.xla"));
  EXPECT_EQ(win32_tests::ReadBytes(scratch_ / "locked.xla"), "read-only");
}

TEST_F(FilesTest, CopyOverwritesDeleteRemovesAndFoldersAreMade) {
  win32_tests::WriteBytes(scratch_ / "source.ppa", "new");
  win32_tests::WriteBytes(scratch_ / "target.ppa", "old");
  EXPECT_FALSE(files_.CopyFile(scratch_ / "source.ppa", scratch_ / "target.ppa"));
  EXPECT_EQ(win32_tests::ReadBytes(scratch_ / "target.ppa"), "new");
  EXPECT_FALSE(files_.DeleteFile(scratch_ / "target.ppa"));
  EXPECT_FALSE(Exists(scratch_ / "target.ppa"));
  EXPECT_FALSE(files_.CreateFolder(scratch_ / "plug_ins"));
  EXPECT_TRUE(Exists(scratch_ / "plug_ins"));
}

TEST_F(FilesTest, EnumerateListsMatchingEntriesWithTheirAttributesAndJapaneseNames) {
  const std::string folder = scratch_ / "翻訳";
  ASSERT_FALSE(files_.CreateFolder(folder));
  win32_tests::WriteBytes(folder + "\\VELTA120.dot", "");
  win32_tests::WriteBytes(folder + "\\連携.dot", "");
  win32_tests::WriteBytes(folder + "\\notes.txt", "");
  SetAttributes(folder + "\\VELTA120.dot", FILE_ATTRIBUTE_HIDDEN);
  ASSERT_FALSE(files_.CreateFolder(folder + "\\sub.dot"));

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

  EXPECT_FALSE(files_.DeleteFolderTree(tree));
  EXPECT_FALSE(Exists(tree));
  EXPECT_TRUE(Exists(scratch_.Path()));
}

// Without its force argument the component leaves a read-only file, and the
// folder with it, and says so with its own number (70, permission denied).
TEST_F(FilesTest, DeleteFolderTreeStopsAtAReadOnlyFile) {
  const std::string tree = scratch_ / "VELTA";
  ASSERT_FALSE(files_.CreateFolder(tree));
  win32_tests::WriteBytes(tree + "\\VELACRO.API", "plug-in");
  SetAttributes(tree + "\\VELACRO.API", FILE_ATTRIBUTE_READONLY);

  const auto error = files_.DeleteFolderTree(tree);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, 0x800A0046u);
  EXPECT_TRUE(Exists(tree + "\\VELACRO.API"));
}

TEST_F(FilesTest, DeleteFolderTreeOfMissingFolderFailsWithFileNotFound) {
  const auto error = files_.DeleteFolderTree(scratch_ / "missing");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, 0x800A0035u);
}

TEST_F(FilesTest, CurrentDriveAndDirectory) {
  const std::string previous = files_.CurrentDirectory();
  EXPECT_FALSE(files_.SetCurrentDirectory(scratch_.Path()));
  EXPECT_EQ(files_.CurrentDirectory(), scratch_.Path());
  const auto missing = files_.SetCurrentDirectory(scratch_ / "missing");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(files_.CurrentDirectory(), scratch_.Path());

  ASSERT_EQ(GetLogicalDrives() & (1u << ('Q' - 'A')), 0u) << "drive Q: must not exist here";
  EXPECT_TRUE(files_.SetCurrentDrive('Q'));
  EXPECT_FALSE(files_.SetCurrentDrive('C'));
  EXPECT_EQ(files_.CurrentDirectory().substr(0, 2), "C:");
  files_.SetCurrentDirectory(previous);
}

TEST_F(FilesTest, ProgramFolderHoldsTheProgramAndHasNoTrailingSeparator) {
  const std::string folder = files_.ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '\\');
  EXPECT_TRUE(files_.FindEntry(folder + "\\linkprep_win32_tests.exe"));
}

}  // namespace
