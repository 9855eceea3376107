// The file system as Win32 shows it, on the fakes and on the real machine
// alike: the aliases of a path, what a copy keeps, which writes are refused
// and with which error, current directories and junctions.
#include <gtest/gtest.h>

#include <algorithm>

#include "arena.h"

namespace {

using contract::Arena;
using platform::kAttrDirectory;
using platform::kAttrHidden;
using platform::kAttrReadOnly;
using platform::kAttrReparsePoint;
using platform::kAttrSystem;

// The attributes a case compares: those the program decides by.
constexpr std::uint32_t kCompared =
    kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrDirectory | kAttrReparsePoint;
// A junction carries both bits. The cases compare against this value under kCompared, so a
// junction reported as a plain folder (kAttrDirectory alone) fails.
constexpr std::uint32_t kJunction = kAttrDirectory | kAttrReparsePoint;

// The machine every case starts from, below the arena's root.
void Lay(Arena& a) {
  // Every case starts from the same tree below the root: a fresh arena per code page, laid out
  // again each time, so no case sees another's changes.
  const std::string& r = a.Root();
  a.AddFile(r + "\\dir\\VELTA130.dot", "shipped");
  // twin.dot holds the same bytes as VELTA130.dot, so a SameFile that compared contents rather
  // than identity would wrongly match the two.
  a.AddFile(r + "\\dir\\twin.dot", "shipped");
  // The blanks make this a long name, for which the system may keep an 8.3 alias; the "the 8.3
  // name" alias case reaches the file through ShortPath of this path.
  a.AddFile(r + "\\dir\\Long File Name.txt", "long");
  a.AddFile(r + "\\dir\\locked.dot", "locked", kAttrReadOnly);
  a.AddFile(r + "\\dir\\hidden.dot", "hidden", kAttrHidden);
  a.AddFile(r + "\\real\\inside.txt", "inside");
  // link is a junction to real, so real\inside.txt can be reached by two paths. Several cases
  // check that writes through link land in real and that deletes never remove what it leads to.
  a.AddJunction(r + "\\link", r + "\\real");
  a.AddFolder(r + "\\empty");
}

// Runs one case once for each code page in CodePages(). The arena lives only for one turn of the
// loop, so the current directory and scratch key are put back before the next code page starts.
// SCOPED_TRACE labels every failure with the case's text and the code page.
template <typename Case>
void OnEachMachine(const Case& c, void (*run)(Arena&, const Case&)) {
  for (const unsigned codePage : contract::CodePages()) {
    SCOPED_TRACE(testing::Message() << c.what << " (code page " << codePage << ")");
    const auto arena = contract::MakeArena(codePage);
    Lay(*arena);
    run(*arena, c);
  }
}

// Drops the first two characters, the drive letter and colon. For example, "C:\work\case" becomes
// "\work\case", a path rooted on whatever drive is current. The arena's root is taken to begin
// with a drive letter.
std::string RootWithoutDrive(Arena& a) { return a.Root().substr(2); }

// --- Every alias of a path names the same file; what only looks like one names none.

struct AliasCase {
  const char* what;
  // The test appends this after "\", so "" makes the root itself current.
  const char* currentFolder;  // below the root
  // A function, because the alias depends on the arena's root or short names, which are only known
  // once the arena exists.
  std::string (*alias)(Arena&);
  const char* target;  // below the root; nullptr when the alias names nothing
};

// Lets gtest print the case by its description instead of by its raw bytes.
void PrintTo(const AliasCase& c, std::ostream* out) { *out << c.what; }

// The first fourteen entries lead to a target and the last seven name nothing. "..\" after a
// missing folder still works because the ".." is taken out of the text before any folder is looked
// up. A blank before a separator, on the other hand, stays part of the name and so names no
// existing folder.
const AliasCase kAliases[] = {
    {"a \".\" folder", "", [](Arena& a) { return a.Root() + "\\dir\\.\\VELTA130.dot"; },
     "dir\\VELTA130.dot"},
    {"\"..\" after a folder that is not there", "",
     [](Arena& a) { return a.Root() + "\\dir\\missing\\..\\VELTA130.dot"; }, "dir\\VELTA130.dot"},
    {"\"/\" as separator", "", [](Arena& a) { return a.Root() + "/dir/VELTA130.dot"; },
     "dir\\VELTA130.dot"},
    {"a doubled separator", "", [](Arena& a) { return a.Root() + "\\dir\\\\VELTA130.dot"; },
     "dir\\VELTA130.dot"},
    {"a trailing period", "", [](Arena& a) { return a.Root() + "\\dir\\VELTA130.dot."; },
     "dir\\VELTA130.dot"},
    {"trailing periods and blanks", "",
     [](Arena& a) { return a.Root() + "\\dir\\VELTA130.dot . . "; }, "dir\\VELTA130.dot"},
    {"a folder with a trailing period", "",
     [](Arena& a) { return a.Root() + "\\dir.\\VELTA130.dot"; }, "dir\\VELTA130.dot"},
    {"other letter case", "", [](Arena& a) { return a.Root() + "\\DIR\\velta130.DOT"; },
     "dir\\VELTA130.dot"},
    {"the 8.3 name", "",
     [](Arena& a) { return a.ShortPath(a.Root() + "\\dir\\Long File Name.txt"); },
     "dir\\Long File Name.txt"},
    {"relative to the current directory", "dir", [](Arena&) { return std::string("VELTA130.dot"); },
     "dir\\VELTA130.dot"},
    {"relative, climbing", "dir", [](Arena&) { return std::string("..\\dir\\VELTA130.dot"); },
     "dir\\VELTA130.dot"},
    {"rooted on the current drive", "",
     [](Arena& a) { return RootWithoutDrive(a) + "\\dir\\VELTA130.dot"; }, "dir\\VELTA130.dot"},
    {"the drive and a relative path", "",
     [](Arena& a) { return a.Root().substr(0, 2) + "dir\\VELTA130.dot"; }, "dir\\VELTA130.dot"},
    {"through a junction", "", [](Arena& a) { return a.Root() + "\\link\\inside.txt"; },
     "real\\inside.txt"},
    {"a blank before a separator stays", "",
     [](Arena& a) { return a.Root() + "\\dir \\VELTA130.dot"; }, nullptr},
    {"a folder keeps all but one trailing period", "",
     [](Arena& a) { return a.Root() + "\\dir..\\VELTA130.dot"; }, nullptr},
    {"a file is no folder", "", [](Arena& a) { return a.Root() + "\\dir\\VELTA130.dot\\"; },
     nullptr},
    {"an 8.3 name no file has", "", [](Arena& a) { return a.Root() + "\\dir\\VELTA1~9.DOT"; },
     nullptr},
    {"a file that is not there", "", [](Arena& a) { return a.Root() + "\\dir\\gone.dot"; },
     nullptr},
    {"a folder that is not there", "", [](Arena& a) { return a.Root() + "\\gone\\VELTA130.dot"; },
     nullptr},
    {"a file taken for a folder", "",
     [](Arena& a) { return a.Root() + "\\dir\\VELTA130.dot\\inside.txt"; }, nullptr},
};

class FilesContractAlias : public testing::TestWithParam<AliasCase> {};

TEST_P(FilesContractAlias, NamesTheFileItLeadsTo) {
  OnEachMachine<AliasCase>(GetParam(), [](Arena& a, const AliasCase& c) {
    // A FileResult is empty on success and holds an error on failure, so ASSERT_FALSE means the
    // current directory was set.
    ASSERT_FALSE(a.Files().SetCurrentDirectory(a.Root() + "\\" + c.currentFolder));
    const std::string alias = c.alias(a);
    auto& files = a.Files();
    // FindEntry tells three outcomes apart: found with attributes, absent (false and not failed),
    // and a look-up that failed.
    const auto found = files.FindEntry(alias);
    // A removal reads a failed look-up as "may be there": absence must not read so.
    EXPECT_FALSE(found.failed()) << alias << ": " << (found.failed() ? found.error().text : "");
    // For an alias that names nothing: nothing may be found, and the alias must not count as the
    // same file as VELTA130.dot either.
    if (!c.target) {
      EXPECT_FALSE(found);
      EXPECT_FALSE(files.SameFile(alias, a.Root() + "\\dir\\VELTA130.dot"));
      return;
    }
    const std::string target = a.Root() + "\\" + c.target;
    ASSERT_TRUE(found) << alias;
    // The attributes seen through the alias must equal those read past the adapter for the target
    // itself, including the junction case where the target is real\inside.txt.
    EXPECT_EQ(*found, a.Attributes(target)) << alias;
    EXPECT_TRUE(files.SameFile(alias, target)) << alias;
    // twin.dot has the same contents as VELTA130.dot, so this checks that SameFile goes by file
    // identity and not by bytes.
    EXPECT_FALSE(files.SameFile(alias, a.Root() + "\\dir\\twin.dot")) << alias;
  });
}

INSTANTIATE_TEST_SUITE_P(Files, FilesContractAlias, testing::ValuesIn(kAliases));

// --- Writes: their result and what the machine holds afterwards.

// An entry that must be there, whatever its attributes: a link shows its
// own on Windows and its target's under Wine.
constexpr std::uint32_t kPresent = 0xFFFFFFFF;

struct After {
  const char* path;                         // below the root
  // Only the bits in kCompared are compared. A plain file is therefore expected as 0 even when the
  // system adds the archive bit, and kPresent checks presence only.
  std::optional<std::uint32_t> attributes;  // compared under kCompared; nullopt: absent
  const char* content;                      // nullptr: not compared
};

struct WriteCase {
  const char* what;
  platform::FileResult (*act)(Arena&);
  // The code the FileResult must carry. Each code is the one Windows itself reports for that case,
  // so the fakes must give the same number.
  std::uint32_t error;  // 0: it succeeds
  std::vector<After> after;
  // Runs after Lay, for cases that need links or a tree that the common layout does not have.
  void (*lay)(Arena&) = nullptr;  // more than Lay puts there
};

void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.what; }

// A plug-in folder as an installation leaves it, and a file of the user's
// that something inside leads to.
void LayTree(Arena& a) {
  a.AddFile(a.Root() + "\\tree\\VELACRO.API", "plug-in");
  a.AddFile(a.Root() + "\\tree\\deeper\\hidden.dat", "", kAttrHidden);
  a.AddFolder(a.Root() + "\\tree\\empty");
}
void LayFileLink(Arena& a) {
  a.AddFileLink(a.Root() + "\\dir\\linked.dot", a.Root() + "\\real\\inside.txt");
}
void LayHardLink(Arena& a) {
  a.AddHardLink(a.Root() + "\\dir\\second.dot", a.Root() + "\\dir\\twin.dot");
}

platform::FileResult Place(Arena& a, const char* from, const char* to) {
  return a.Files().PlaceCopy(a.Root() + "\\" + from, a.Root() + "\\" + to);
}
platform::FileResult Delete(Arena& a, const char* path) {
  return a.Files().DeleteFile(a.Root() + "\\" + path);
}
// The root is appended with no separator, so callers pass "" for the arena root itself or a path
// such as "\link" that starts with one. below is taken relative to that root.
platform::FileResult DeleteBelow(Arena& a, const char* root, const char* below) {
  return a.Files().DeleteFileBelow(a.Root() + root, below);
}
platform::FileResult DeleteTree(Arena& a, const char* path) {
  return a.Files().DeleteFolderTree(a.Root() + "\\" + path);
}

// After each act, the after list checks what the machine holds. For example, in "a copy loses the
// read-only attribute" the copy reads 0 under kCompared while the source keeps kAttrReadOnly and
// its content "locked". A case with an empty list checks the result code only.
const WriteCase kWrites[] = {
    // A copy put in place.
    {"a copy put in place",
     [](Arena& a) { return Place(a, "dir\\VELTA130.dot", "dir\\new.dot"); },
     0,
     {{"dir\\new.dot", 0, "shipped"}, {"dir\\VELTA130.dot", 0, "shipped"}}},
    {"a copy loses the read-only attribute",
     [](Arena& a) { return Place(a, "dir\\locked.dot", "dir\\copy.dot"); },
     0,
     {{"dir\\copy.dot", 0, "locked"}, {"dir\\locked.dot", kAttrReadOnly, "locked"}}},
    {"a copy keeps the hidden attribute",
     [](Arena& a) { return Place(a, "dir\\hidden.dot", "dir\\copy.dot"); },
     0,
     {{"dir\\copy.dot", kAttrHidden, "hidden"}}},
    {"a copy over a plain file takes the source's attributes but read-only",
     [](Arena& a) { return Place(a, "dir\\locked.dot", "dir\\twin.dot"); },
     0,
     {{"dir\\twin.dot", 0, "locked"}}},
    {"a copy onto a read-only file",
     [](Arena& a) { return Place(a, "dir\\VELTA130.dot", "dir\\locked.dot"); },
     5,
     {{"dir\\locked.dot", kAttrReadOnly, "locked"}}},
    {"a copy onto a hidden file",
     [](Arena& a) { return Place(a, "dir\\VELTA130.dot", "dir\\hidden.dot"); },
     5,
     {{"dir\\hidden.dot", kAttrHidden, "hidden"}}},
    {"a copy onto the source through an alias",
     [](Arena& a) { return Place(a, "dir\\VELTA130.dot", "dir\\.\\VELTA130.dot"); },
     32,
     {{"dir\\VELTA130.dot", 0, "shipped"}}},
    {"a copy into a junction",
     [](Arena& a) { return Place(a, "dir\\VELTA130.dot", "link\\new.dot"); },
     0,
     {{"real\\new.dot", 0, "shipped"}}},
    {"a copy onto a link to a file replaces the link, not its target",
     [](Arena& a) { return Place(a, "dir\\VELTA130.dot", "dir\\linked.dot"); },
     0,
     {{"dir\\linked.dot", 0, "shipped"}, {"real\\inside.txt", 0, "inside"}},
     LayFileLink},
    {"a copy onto a junction",
     [](Arena& a) { return Place(a, "dir\\VELTA130.dot", "link"); },
     5,
     {{"link", kJunction, nullptr}, {"real\\inside.txt", 0, "inside"}}},
    {"a copy onto one name of a file with two: the other keeps the old file",
     [](Arena& a) { return Place(a, "dir\\locked.dot", "dir\\twin.dot"); },
     0,
     {{"dir\\twin.dot", 0, "locked"}, {"dir\\second.dot", 0, "shipped"}},
     LayHardLink},
    {"a copy onto a device name",
     [](Arena& a) { return Place(a, "dir\\VELTA130.dot", "dir\\COM1"); },
     123,
     {}},
    {"a copy onto a stream of a file",
     [](Arena& a) { return Place(a, "dir\\VELTA130.dot", "dir\\twin.dot:hidden"); },
     123,
     {{"dir\\twin.dot", 0, "shipped"}}},
    {"a copy of a missing file",
     [](Arena& a) { return Place(a, "dir\\gone.dot", "dir\\new.dot"); },
     2,
     {{"dir\\new.dot", std::nullopt, nullptr}}},
    {"a copy from a missing folder",
     [](Arena& a) { return Place(a, "gone\\x.dot", "dir\\new.dot"); },
     3,
     {{"dir\\new.dot", std::nullopt, nullptr}}},
    {"a copy into a missing folder",
     [](Arena& a) { return Place(a, "dir\\VELTA130.dot", "gone\\new.dot"); },
     3,
     {}},
    {"a copy to a name Windows refuses for a file",
     [](Arena& a) { return Place(a, "dir\\VELTA130.dot", "dir\\new|.dot"); },
     123,
     {}},
    {"a copy into a folder named with a control character",
     [](Arena& a) { return Place(a, "dir\\VELTA130.dot", "dir\x01\\new.dot"); },
     123,
     {}},
    {"a copy of a folder",
     [](Arena& a) { return Place(a, "empty", "dir\\new"); },
     5,
     {{"dir\\new", std::nullopt, nullptr}}},
    {"a copy onto a folder",
     [](Arena& a) { return Place(a, "dir\\VELTA130.dot", "empty"); },
     5,
     {{"empty", kAttrDirectory, nullptr}}},
    {"a copy that an earlier run left for the same file is removed first, and nothing else",
     [](Arena& a) { return Place(a, "dir\\VELTA130.dot", "dir\\new.dot"); },
     0,
     {{"dir\\new.dot", 0, "shipped"},
      {"dir\\new.dot.0123abcd.LinkPrep.tmp", std::nullopt, nullptr},
      {"dir\\new.dot.backup.LinkPrep.tmp", 0, "the user's"},
      {"dir\\twin.dot.0123abcd.LinkPrep.tmp", 0, "another's"}},
     [](Arena& a) {
       // A leftover named after new.dot in the form a placement's temporary takes. The case
       // expects it gone once the copy is placed.
       a.AddFile(a.Root() + "\\dir\\new.dot.0123abcd.LinkPrep.tmp", "half");
       // Same target name but with "backup" where the leftover form has its tag. The case expects
       // it kept untouched as the user's file.
       a.AddFile(a.Root() + "\\dir\\new.dot.backup.LinkPrep.tmp", "the user's");
       // A leftover in the same form but for twin.dot. Placing new.dot must not touch what belongs
       // to another target.
       a.AddFile(a.Root() + "\\dir\\twin.dot.0123abcd.LinkPrep.tmp", "another's");
     }},

    // One file deleted.
    {"delete through an alias",
     [](Arena& a) { return Delete(a, "dir\\.\\VELTA130.dot"); },
     0,
     {{"dir\\VELTA130.dot", std::nullopt, nullptr}, {"dir\\twin.dot", 0, "shipped"}}},
    {"delete in a folder reached through a junction",
     [](Arena& a) { return Delete(a, "link\\inside.txt"); },
     0,
     {{"real\\inside.txt", std::nullopt, nullptr}, {"link", kJunction, nullptr}}},
    {"delete a read-only file",
     [](Arena& a) { return Delete(a, "dir\\locked.dot"); },
     5,
     {{"dir\\locked.dot", kAttrReadOnly, "locked"}}},
    {"delete a missing file", [](Arena& a) { return Delete(a, "dir\\gone.dot"); }, 2, {}},
    {"delete in a missing folder", [](Arena& a) { return Delete(a, "gone\\VELTA130.dot"); }, 3, {}},
    {"delete a folder",
     [](Arena& a) { return Delete(a, "empty"); },
     5,
     {{"empty", kAttrDirectory, nullptr}}},
    {"delete a link to a file: refused, neither followed",
     [](Arena& a) { return Delete(a, "dir\\linked.dot"); },
     681,
     {{"dir\\linked.dot", kPresent, nullptr}, {"real\\inside.txt", 0, "inside"}},
     LayFileLink},
    {"delete a junction: refused",
     [](Arena& a) { return Delete(a, "link"); },
     681,
     {{"link", kJunction, nullptr}, {"real\\inside.txt", 0, "inside"}}},
    {"delete one name of a file with two: refused",
     [](Arena& a) { return Delete(a, "dir\\twin.dot"); },
     5,
     {{"dir\\twin.dot", 0, "shipped"}, {"dir\\second.dot", 0, "shipped"}},
     LayHardLink},
    {"delete a device name", [](Arena& a) { return Delete(a, "dir\\NUL"); }, 123, {}},
    {"delete a stream of a file",
     [](Arena& a) { return Delete(a, "dir\\VELTA130.dot:hidden"); },
     123,
     {{"dir\\VELTA130.dot", 0, "shipped"}}},

    // One file deleted, every folder from a root of its own down opened as itself.
    {"delete below a folder of its own",
     [](Arena& a) { return DeleteBelow(a, "", "dir\\VELTA130.dot"); },
     0,
     {{"dir\\VELTA130.dot", std::nullopt, nullptr}, {"dir\\twin.dot", 0, "shipped"}}},
    {"delete below a folder of its own, a junction on the way",
     [](Arena& a) { return DeleteBelow(a, "", "link\\inside.txt"); },
     681,
     {{"real\\inside.txt", 0, "inside"}}},
    {"delete below a folder of its own that is a junction",
     [](Arena& a) { return DeleteBelow(a, "\\link", "inside.txt"); },
     681,
     {{"real\\inside.txt", 0, "inside"}}},
    {"delete below a folder of its own, a link as the file",
     [](Arena& a) { return DeleteBelow(a, "", "dir\\linked.dot"); },
     681,
     {{"dir\\linked.dot", kPresent, nullptr}, {"real\\inside.txt", 0, "inside"}},
     LayFileLink},
    {"delete below a folder of its own, a read-only file",
     [](Arena& a) { return DeleteBelow(a, "", "dir\\locked.dot"); },
     5,
     {{"dir\\locked.dot", kAttrReadOnly, "locked"}}},
    {"delete below a folder of its own, a file with two names",
     [](Arena& a) { return DeleteBelow(a, "", "dir\\twin.dot"); },
     5,
     {{"dir\\twin.dot", 0, "shipped"}},
     LayHardLink},
    {"delete below a folder of its own, a missing file",
     [](Arena& a) { return DeleteBelow(a, "", "dir\\gone.dot"); },
     2,
     {}},
    {"delete below a folder of its own, a missing folder",
     [](Arena& a) { return DeleteBelow(a, "", "gone\\x.dot"); },
     3,
     {}},
    {"delete below a folder of its own, a way that climbs out",
     [](Arena& a) { return DeleteBelow(a, "\\real", "..\\dir\\VELTA130.dot"); },
     123,
     {{"dir\\VELTA130.dot", 0, "shipped"}}},
    {"delete below a folder of its own, a device name",
     [](Arena& a) { return DeleteBelow(a, "", "dir\\NUL"); },
     123,
     {}},

    // A tree deleted by the program's own walk.
    {"a tree deleted",
     [](Arena& a) { return DeleteTree(a, "tree"); },
     0,
     {{"tree", std::nullopt, nullptr}},
     LayTree},
    {"a missing tree", [](Arena& a) { return DeleteTree(a, "gone"); }, 2, {}},
    {"a tree that is a junction: refused",
     [](Arena& a) { return DeleteTree(a, "link"); },
     681,
     {{"link", kJunction, nullptr}, {"real\\inside.txt", 0, "inside"}}},
    {"a file is no tree",
     [](Arena& a) { return DeleteTree(a, "dir\\VELTA130.dot"); },
     267,
     {{"dir\\VELTA130.dot", 0, "shipped"}}},
    {"a read-only file in a tree stops the walk",
     [](Arena& a) { return DeleteTree(a, "tree"); },
     5,
     {{"tree", kAttrDirectory, nullptr}, {"tree\\locked.dat", kAttrReadOnly, "locked"}},
     [](Arena& a) {
       // A read-only file added to the tree. The walk stops with 5 at it, and the tree stays as a
       // folder with the file still read-only.
       LayTree(a);
       a.AddFile(a.Root() + "\\tree\\locked.dat", "locked", kAttrReadOnly);
     }},
    {"a file with two names in a tree stops the walk",
     [](Arena& a) { return DeleteTree(a, "tree"); },
     5,
     {{"tree", kAttrDirectory, nullptr}, {"dir\\twin.dot", 0, "shipped"}},
     [](Arena& a) {
       // A second name inside the tree for dir\twin.dot. The walk refuses it, so the file keeps
       // its content under its name outside the tree.
       LayTree(a);
       a.AddHardLink(a.Root() + "\\tree\\twin.dot", a.Root() + "\\dir\\twin.dot");
     }},
    {"a tree named by a device", [](Arena& a) { return DeleteTree(a, "NUL"); }, 123, {}},
    {"a tree named by a stream",
     [](Arena& a) { return DeleteTree(a, "dir:x"); },
     123,
     {{"dir", kAttrDirectory, nullptr}}},

    // Folders and current directories.
    {"a folder made",
     [](Arena& a) { return a.Files().CreateFolder(a.Root() + "\\new"); },
     0,
     {{"new", kAttrDirectory, nullptr}}},
    {"a folder made, named with a trailing separator",
     [](Arena& a) { return a.Files().CreateFolder(a.Root() + "\\new\\"); },
     0,
     {{"new", kAttrDirectory, nullptr}}},
    {"a folder made through an alias",
     [](Arena& a) { return a.Files().CreateFolder(a.Root() + "\\dir\\..\\new"); },
     0,
     {{"new", kAttrDirectory, nullptr}}},
    {"a folder that exists",
     [](Arena& a) { return a.Files().CreateFolder(a.Root() + "\\dir"); },
     183,
     {}},
    {"a folder where a file is",
     [](Arena& a) { return a.Files().CreateFolder(a.Root() + "\\dir\\VELTA130.dot"); },
     183,
     {{"dir\\VELTA130.dot", 0, "shipped"}}},
    {"a folder named with a character Windows refuses",
     [](Arena& a) { return a.Files().CreateFolder(a.Root() + "\\new?"); },
     123,
     {}},
    {"a folder without its parent",
     [](Arena& a) { return a.Files().CreateFolder(a.Root() + "\\gone\\new"); },
     3,
     {}},
    {"a missing current directory",
     [](Arena& a) { return a.Files().SetCurrentDirectory(a.Root() + "\\gone"); },
     2,
     {}},
    {"a current directory in a missing folder",
     [](Arena& a) { return a.Files().SetCurrentDirectory(a.Root() + "\\gone\\deeper"); },
     3,
     {}},
    {"a file as current directory",
     [](Arena& a) { return a.Files().SetCurrentDirectory(a.Root() + "\\dir\\VELTA130.dot"); },
     267,
     {}},
    {"a missing drive made current",
     [](Arena& a) { return a.Files().SetCurrentDrive(a.MissingDrive()); },
     3,
     {}},
};

// Presence must match first. The ASSERT ends only this helper, not the case, so the remaining
// entries of that case go unchecked. kPresent skips the attribute compare, and content is compared
// only where the case gives some.
void ExpectAfter(Arena& a, const std::vector<After>& after) {
  for (const After& expected : after) {
    const std::string path = a.Root() + "\\" + expected.path;
    const auto attributes = a.Attributes(path);
    SCOPED_TRACE(expected.path);
    ASSERT_EQ(attributes.has_value(), expected.attributes.has_value());
    // An absent entry that was expected absent has nothing more to compare.
    if (!attributes) continue;
    if (*expected.attributes != kPresent) {
      EXPECT_EQ(*attributes & kCompared, *expected.attributes);
    }
    if (expected.content) {
      EXPECT_EQ(a.Content(path), expected.content);
    }
  }
}

// Expecting success prints the unexpected code when a failure came back. Expecting a failure, an
// empty result stops the helper before it reads result->code.
void ExpectResult(const platform::FileResult& result, std::uint32_t error) {
  if (error == 0) {
    EXPECT_FALSE(result) << (result ? result->code : 0);
  } else {
    ASSERT_TRUE(result);
    EXPECT_EQ(result->code, error);
  }
}

class FilesContractWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(FilesContractWrite, ReportsAsWindowsAndLeavesTheMachineAsWindows) {
  OnEachMachine<WriteCase>(GetParam(), [](Arena& a, const WriteCase& c) {
    // The order matters: extra layout, then the single act, then the check of the whole machine
    // afterwards.
    if (c.lay) c.lay(a);
    ExpectResult(c.act(a), c.error);
    ExpectAfter(a, c.after);
  });
}

INSTANTIATE_TEST_SUITE_P(Files, FilesContractWrite, testing::ValuesIn(kWrites));

// --- Another program holds a file open while the program deletes or replaces it.

struct HeldCase {
  const char* what;
  // The holder is opened on this file; the laid-out content of every held file is "shipped".
  const char* held;   // below the root, holding "shipped"
  bool sharesDelete;  // whether the other program lets others delete it
  platform::FileResult (*act)(Arena&);
  std::uint32_t error;
  // Checked only after the holder is gone. A file deleted while another program shares deletion
  // can stay present until that handle closes, as the fourth case expects.
  bool gone;  // whether the held file is gone once the other program lets go
  void (*lay)(Arena&) = nullptr;
};

void PrintTo(const HeldCase& c, std::ostream* out) { *out << c.what; }

// Without shared deletion, every operation that would remove or replace the held file fails with
// 32. With sharing, a plain delete succeeds but a copy onto the file is refused, as the comment
// above that case says.
const HeldCase kHeld[] = {
    {"delete a file held without sharing deletion", "dir\\twin.dot", false,
     [](Arena& a) { return Delete(a, "dir\\twin.dot"); }, 32, false},
    {"delete below a folder of its own a file held without sharing deletion", "dir\\twin.dot",
     false, [](Arena& a) { return DeleteBelow(a, "", "dir\\twin.dot"); }, 32, false},
    {"a tree with a file held without sharing deletion", "tree\\twin.dot", false,
     [](Arena& a) { return DeleteTree(a, "tree"); }, 32, false,
     [](Arena& a) {
       // The held file sits in the tree next to the plug-in, so the walk meets a held file partway
       // through.
       LayTree(a);
       // Added with "shipped" so that the holder's Read and the Content check below have known
       // bytes.
       a.AddFile(a.Root() + "\\tree\\twin.dot", "shipped");
     }},
    {"a copy onto a file held without sharing deletion", "dir\\twin.dot", false,
     [](Arena& a) { return Place(a, "dir\\locked.dot", "dir\\twin.dot"); }, 32, false},
    {"delete a file another program reads, sharing deletion", "dir\\twin.dot", true,
     [](Arena& a) { return Delete(a, "dir\\twin.dot"); }, 0, true},
    // A file's name cannot go to another file while the file is open.
    {"a copy onto a file another program reads, sharing deletion", "dir\\twin.dot", true,
     [](Arena& a) { return Place(a, "dir\\locked.dot", "dir\\twin.dot"); }, 5, false},
};

class FilesContractHeld : public testing::TestWithParam<HeldCase> {};

TEST_P(FilesContractHeld, TheOtherProgramReadsTheFileWhole) {
  OnEachMachine<HeldCase>(GetParam(), [](Arena& a, const HeldCase& c) {
    if (c.lay) c.lay(a);
    const std::string held = a.Root() + "\\" + c.held;
    {
      const auto holder = a.Hold(held, c.sharesDelete);
      ExpectResult(c.act(a), c.error);
      // Whatever the act did, the other program still reads the whole original content, so a
      // refused or deferred write never truncated the file under it.
      EXPECT_EQ(holder->Read(), "shipped");
    }
    // When the file is not expected gone, its content must still be the original, even after a
    // delete that reported success would have been wrong.
    if (c.gone) {
      EXPECT_FALSE(a.Attributes(held));
    } else {
      EXPECT_EQ(a.Content(held), "shipped");
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Files, FilesContractHeld, testing::ValuesIn(kHeld));

// A link inside a tree is never entered: deleted as the link itself where
// the system can open a link as itself, else refused with the tree kept.
TEST(FilesContract, ALinkInsideATreeIsNeverEntered) {
  // Loops by hand instead of using OnEachMachine because it needs extra layout and branches on
  // what the machine supports.
  for (const unsigned codePage : contract::CodePages()) {
    const auto arena = contract::MakeArena(codePage);
    Arena& a = *arena;
    Lay(a);
    LayTree(a);
    // A junction two levels down that leads out of the tree to real.
    a.AddJunction(a.Root() + "\\tree\\deeper\\outside", a.Root() + "\\real");
    // A symbolic link in the tree that leads to a file outside it.
    a.AddFileLink(a.Root() + "\\tree\\inside.lnk", a.Root() + "\\real\\inside.txt");

    const auto result = DeleteTree(a, "tree");

    // Where a link opens as itself, the walk deletes both links as links and the whole tree goes.
    // Elsewhere the adapter refuses with 681 and the tree stays.
    if (a.LinksOpenAsThemselves()) {
      EXPECT_FALSE(result) << (result ? result->code : 0);
      EXPECT_FALSE(a.Attributes(a.Root() + "\\tree"));
    } else {
      ASSERT_TRUE(result);
      EXPECT_EQ(result->code, 681u);
      EXPECT_TRUE(a.Attributes(a.Root() + "\\tree"));
    }
    // Either way nothing that a link inside the tree leads to is touched, and the junction at the
    // root is left in place.
    EXPECT_EQ(a.Content(a.Root() + "\\real\\inside.txt"), "inside");
    EXPECT_TRUE(a.Attributes(a.Root() + "\\link"));
  }
}

// --- The current directory is the full path as given, not where it leads.

struct CurrentCase {
  const char* what;
  std::string (*path)(Arena&);
  // Compared against the root plus this text, so the letter case and the link name are checked
  // exactly as they were given.
  const char* expected;  // below the root
};

void PrintTo(const CurrentCase& c, std::ostream* out) { *out << c.what; }

const CurrentCase kCurrent[] = {
    {"an alias", [](Arena& a) { return a.Root() + "\\dir\\..\\dir\\."; }, "dir"},
    {"separators as \"/\", one trailing", [](Arena& a) { return a.Root() + "/dir/"; }, "dir"},
    {"a trailing period", [](Arena& a) { return a.Root() + "\\dir."; }, "dir"},
    {"letter case as given", [](Arena& a) { return a.Root() + "\\DIR"; }, "DIR"},
    {"a junction, not its target", [](Arena& a) { return a.Root() + "\\link"; }, "link"},
};

class FilesContractCurrent : public testing::TestWithParam<CurrentCase> {};

TEST_P(FilesContractCurrent, IsThePathMadeFull) {
  OnEachMachine<CurrentCase>(GetParam(), [](Arena& a, const CurrentCase& c) {
    ASSERT_FALSE(a.Files().SetCurrentDirectory(c.path(a)));
    // The current directory is the given path made full: "." and ".." taken out, "/" turned into
    // "\", a trailing separator or period dropped and letter case kept. A junction stays under its
    // own name instead of its target's.
    EXPECT_EQ(a.Files().CurrentDirectory(), a.Root() + "\\" + c.expected);
    // The drive made current again keeps its current directory.
    ASSERT_FALSE(a.Files().SetCurrentDrive(a.Root()[0]));
    EXPECT_EQ(a.Files().CurrentDirectory(), a.Root() + "\\" + c.expected);
  });
}

INSTANTIATE_TEST_SUITE_P(Files, FilesContractCurrent, testing::ValuesIn(kCurrent));

// --- A full path is made of a path by its text alone, against the current directory.

struct FullPathCase {
  const char* what;
  const char* currentFolder;  // below the root
  std::string (*path)(Arena&);
  // A function, so that the expected path can be built from the arena's root and drive.
  std::optional<std::string> (*expected)(Arena&);  // nullopt: no full path is made
};

void PrintTo(const FullPathCase& c, std::ostream* out) { *out << c.what; }

// The drive part of the root plus a separator, for example "C:\" for a root on drive C.
std::string DriveRoot(Arena& a) { return a.Root().substr(0, 2) + "\\"; }

// Made from text alone, so a missing drive or a server that is not there still gets a full path.
// The trailing separator is kept here, unlike in the current-directory cases. The twelve ".." from
// dir are assumed to climb past the root's depth and stop at the drive root, and the empty path
// gives nullopt.
const FullPathCase kFullPaths[] = {
    {"a relative name", "dir", [](Arena&) { return std::string("sub"); },
     [](Arena& a) -> std::optional<std::string> { return a.Root() + "\\dir\\sub"; }},
    {"\".\"", "dir", [](Arena&) { return std::string("."); },
     [](Arena& a) -> std::optional<std::string> { return a.Root() + "\\dir"; }},
    {"\"..\"", "dir", [](Arena&) { return std::string(".."); },
     [](Arena& a) -> std::optional<std::string> { return a.Root(); }},
    {"a trailing separator stays", "", [](Arena&) { return std::string("dir/"); },
     [](Arena& a) -> std::optional<std::string> { return a.Root() + "\\dir\\"; }},
    {"\"/\" as separator, \".\" and \"..\" taken out", "",
     [](Arena& a) { return a.Root() + "/dir/../dir/./x"; },
     [](Arena& a) -> std::optional<std::string> { return a.Root() + "\\dir\\x"; }},
    {"trailing periods and blanks of the last name", "",
     [](Arena& a) { return a.Root() + "\\dir\\x. . "; },
     [](Arena& a) -> std::optional<std::string> { return a.Root() + "\\dir\\x"; }},
    {"a name of periods keeps all but one before a separator", "",
     [](Arena& a) { return a.Root() + "\\x\\...\\y"; },
     [](Arena& a) -> std::optional<std::string> { return a.Root() + "\\x\\..\\y"; }},
    {"a name of periods, last, is none", "", [](Arena& a) { return a.Root() + "\\x\\..."; },
     [](Arena& a) -> std::optional<std::string> { return a.Root() + "\\x\\"; }},
    {"a name of periods before \".\" is the last", "",
     [](Arena& a) { return a.Root() + "\\x\\...\\."; },
     [](Arena& a) -> std::optional<std::string> { return a.Root() + "\\x\\"; }},
    {"a folder name loses one trailing period", "",
     [](Arena& a) { return a.Root() + "\\dir\\a..\\x"; },
     [](Arena& a) -> std::optional<std::string> { return a.Root() + "\\dir\\a.\\x"; }},
    {"rooted on the current drive", "dir", [](Arena& a) { return RootWithoutDrive(a) + "\\x"; },
     [](Arena& a) -> std::optional<std::string> { return a.Root() + "\\x"; }},
    {"the root of the current drive", "dir", [](Arena&) { return std::string("\\"); },
     [](Arena& a) -> std::optional<std::string> { return DriveRoot(a); }},
    {"no climbing above the root", "dir",
     [](Arena&) { return std::string("..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\x"); },
     [](Arena& a) -> std::optional<std::string> { return DriveRoot(a) + "x"; }},
    {"a drive no volume has", "",
     [](Arena& a) { return std::string(1, a.MissingDrive()) + ":\\x\\..\\y"; },
     [](Arena& a) -> std::optional<std::string> {
       // The missing drive keeps its letter and "x\.." is taken out, which shows no volume is
       // consulted.
       return std::string(1, a.MissingDrive()) + ":\\y";
     }},
    {"a share keeps its server and share", "",
     [](Arena&) { return std::string("\\\\server\\share\\a\\..\\b"); },
     [](Arena&) -> std::optional<std::string> { return "\\\\server\\share\\b"; }},
    {"a share written with \"/\"", "", [](Arena&) { return std::string("//server/share/x"); },
     [](Arena&) -> std::optional<std::string> { return "\\\\server\\share\\x"; }},
    {"a device name", "dir", [](Arena&) { return std::string("CON"); },
     [](Arena&) -> std::optional<std::string> { return "\\\\.\\CON"; }},
    {"nothing", "", [](Arena&) { return std::string(); },
     [](Arena&) -> std::optional<std::string> { return std::nullopt; }},
};

class FilesContractFullPath : public testing::TestWithParam<FullPathCase> {};

TEST_P(FilesContractFullPath, IsMadeAsWindowsMakesIt) {
  OnEachMachine<FullPathCase>(GetParam(), [](Arena& a, const FullPathCase& c) {
    ASSERT_FALSE(a.Files().SetCurrentDirectory(a.Root() + "\\" + c.currentFolder));
    // FullPathName returns an optional, so the nothing case compares nullopt with nullopt.
    EXPECT_EQ(a.Files().FullPathName(c.path(a)), c.expected(a));
  });
}

INSTANTIATE_TEST_SUITE_P(Files, FilesContractFullPath, testing::ValuesIn(kFullPaths));

// --- Listings show each entry with its attributes: a junction as a reparse point.

struct Listed {
  std::string name;
  std::uint32_t attributes;  // under kCompared
  // A defaulted comparison, so whole vectors compare entry by entry, name and masked attributes
  // alike.
  bool operator==(const Listed&) const = default;
};

// Enumerate may list entries in any order on a given machine, so the list is sorted by name before
// comparing. std::string's < compares bytes, so "VELTA130.dot" sorts before "hidden.dot".
std::optional<std::vector<Listed>> Listing(Arena& a, const std::string& pattern) {
  const auto entries = a.Files().Enumerate(a.Root() + "\\" + pattern);
  EXPECT_FALSE(entries.failed()) << pattern << ": finding nothing is no failure";
  // No match gives an empty result rather than a failure; the listing then reads as nullopt, as
  // with an empty folder.
  if (!entries) return std::nullopt;
  std::vector<Listed> listed;
  // Attributes are masked with kCompared, so only the bits the program decides by are compared.
  for (const auto& entry : *entries) listed.push_back({entry.name, entry.attributes & kCompared});
  std::sort(listed.begin(), listed.end(),
            [](const Listed& x, const Listed& y) { return x.name < y.name; });
  return listed;
}

struct ListingCase {
  const char* what;
  const char* pattern;  // below the root
  std::optional<std::vector<Listed>> expected;
};

void PrintTo(const ListingCase& c, std::ostream* out) { *out << c.what; }

// The empty-folder case expects nullopt, so "." and ".." must not be listed as entries. A junction
// lists as kJunction, and listing through it shows its target's contents.
const ListingCase kListings[] = {
    {"a folder with a junction", "*",
     std::vector<Listed>{{"dir", kAttrDirectory},
                         {"empty", kAttrDirectory},
                         {"link", kJunction},
                         {"real", kAttrDirectory}}},
    {"hidden and read-only files too", "dir\\*.dot",
     std::vector<Listed>{{"VELTA130.dot", 0},
                         {"hidden.dot", kAttrHidden},
                         {"locked.dot", kAttrReadOnly},
                         {"twin.dot", 0}}},
    {"through a junction", "link\\*", std::vector<Listed>{{"inside.txt", 0}}},
    {"an empty folder", "empty\\*", std::nullopt},
    {"a missing folder", "gone\\*", std::nullopt},
    {"nothing matches", "dir\\*.xla", std::nullopt},
};

class FilesContractListing : public testing::TestWithParam<ListingCase> {};

TEST_P(FilesContractListing, ShowsEachEntryWithItsAttributes) {
  OnEachMachine<ListingCase>(GetParam(), [](Arena& a, const ListingCase& c) {
    EXPECT_EQ(Listing(a, c.pattern), c.expected);
  });
}

INSTANTIATE_TEST_SUITE_P(Files, FilesContractListing, testing::ValuesIn(kListings));

TEST(FilesContract, AJunctionIsAReparsePointAndLeadsToItsTarget) {
  for (const unsigned codePage : contract::CodePages()) {
    const auto arena = contract::MakeArena(codePage);
    Arena& a = *arena;
    Lay(a);
    auto& files = a.Files();
    // Looking up the junction by name returns the junction's own attributes, not those of real.
    const auto junction = files.FindEntry(a.Root() + "\\link");
    ASSERT_TRUE(junction);
    EXPECT_EQ(*junction & kJunction, kJunction) << "a lookup does not follow the junction";
    // SameFile follows the junction, so link and real count as one folder; "dir" and "dir\." are
    // also one.
    EXPECT_TRUE(files.SameFile(a.Root() + "\\link", a.Root() + "\\real"));
    EXPECT_TRUE(files.SameFile(a.Root() + "\\dir", a.Root() + "\\dir\\."));
    // A missing path is not the same file even as itself, so absence never passes for sameness.
    EXPECT_FALSE(files.SameFile(a.Root() + "\\dir\\gone.dot", a.Root() + "\\dir\\gone.dot"));
  }
}

}  // namespace
