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
constexpr std::uint32_t kJunction = kAttrDirectory | kAttrReparsePoint;

// The machine every case starts from, below the arena's root.
void Lay(Arena& a) {
  const std::string& r = a.Root();
  a.AddFile(r + "\\dir\\VELTA130.dot", "shipped");
  a.AddFile(r + "\\dir\\twin.dot", "shipped");
  a.AddFile(r + "\\dir\\Long File Name.txt", "long");
  a.AddFile(r + "\\dir\\locked.dot", "locked", kAttrReadOnly);
  a.AddFile(r + "\\dir\\hidden.dot", "hidden", kAttrHidden);
  a.AddFile(r + "\\real\\inside.txt", "inside");
  a.AddJunction(r + "\\link", r + "\\real");
  a.AddFolder(r + "\\empty");
}

template <typename Case>
void OnEachMachine(const Case& c, void (*run)(Arena&, const Case&)) {
  for (const unsigned codePage : contract::CodePages()) {
    SCOPED_TRACE(testing::Message() << c.what << " (code page " << codePage << ")");
    const auto arena = contract::MakeArena(codePage);
    Lay(*arena);
    run(*arena, c);
  }
}

std::string RootWithoutDrive(Arena& a) { return a.Root().substr(2); }

// --- Every alias of a path names the same file; what only looks like one names none.

struct AliasCase {
  const char* what;
  const char* currentFolder;  // below the root
  std::string (*alias)(Arena&);
  const char* target;  // below the root; nullptr when the alias names nothing
};

void PrintTo(const AliasCase& c, std::ostream* out) { *out << c.what; }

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
    ASSERT_FALSE(a.Files().SetCurrentDirectory(a.Root() + "\\" + c.currentFolder));
    const std::string alias = c.alias(a);
    auto& files = a.Files();
    const auto found = files.FindEntry(alias);
    // A removal reads a failed look-up as "may be there": absence must not read so.
    EXPECT_FALSE(found.failed()) << alias << ": " << (found.failed() ? found.error().text : "");
    if (!c.target) {
      EXPECT_FALSE(found);
      EXPECT_FALSE(files.SameFile(alias, a.Root() + "\\dir\\VELTA130.dot"));
      return;
    }
    const std::string target = a.Root() + "\\" + c.target;
    ASSERT_TRUE(found) << alias;
    EXPECT_EQ(*found, a.Attributes(target)) << alias;
    EXPECT_TRUE(files.SameFile(alias, target)) << alias;
    EXPECT_FALSE(files.SameFile(alias, a.Root() + "\\dir\\twin.dot")) << alias;
  });
}

INSTANTIATE_TEST_SUITE_P(Files, FilesContractAlias, testing::ValuesIn(kAliases));

// --- Writes: their result and what the machine holds afterwards.

struct After {
  const char* path;                         // below the root
  std::optional<std::uint32_t> attributes;  // compared under kCompared; nullopt: absent
  const char* content;                      // nullptr: not compared
};

struct WriteCase {
  const char* what;
  platform::FileResult (*act)(Arena&);
  std::uint32_t error;  // 0: it succeeds
  std::vector<After> after;
};

void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.what; }

const WriteCase kWrites[] = {
    {"delete through an alias",
     [](Arena& a) { return a.Files().DeleteFile(a.Root() + "\\dir\\.\\VELTA130.dot"); },
     0,
     {{"dir\\VELTA130.dot", std::nullopt, nullptr}, {"dir\\twin.dot", 0, "shipped"}}},
    {"delete through a junction",
     [](Arena& a) { return a.Files().DeleteFile(a.Root() + "\\link\\inside.txt"); },
     0,
     {{"real\\inside.txt", std::nullopt, nullptr}, {"link", kJunction, nullptr}}},
    {"delete a read-only file",
     [](Arena& a) { return a.Files().DeleteFile(a.Root() + "\\dir\\locked.dot"); },
     5,
     {{"dir\\locked.dot", kAttrReadOnly, "locked"}}},
    {"delete a missing file",
     [](Arena& a) { return a.Files().DeleteFile(a.Root() + "\\dir\\gone.dot"); },
     2,
     {}},
    {"delete in a missing folder",
     [](Arena& a) { return a.Files().DeleteFile(a.Root() + "\\gone\\VELTA130.dot"); },
     3,
     {}},
    {"delete a folder",
     [](Arena& a) { return a.Files().DeleteFile(a.Root() + "\\empty"); },
     5,
     {{"empty", kAttrDirectory, nullptr}}},
    {"a copy keeps the read-only attribute",
     [](Arena& a) {
       return a.Files().CopyFile(a.Root() + "\\dir\\locked.dot", a.Root() + "\\dir\\copy.dot");
     },
     0,
     {{"dir\\copy.dot", kAttrReadOnly, "locked"}}},
    {"a copy keeps the hidden attribute",
     [](Arena& a) {
       return a.Files().CopyFile(a.Root() + "\\dir\\hidden.dot", a.Root() + "\\dir\\copy.dot");
     },
     0,
     {{"dir\\copy.dot", kAttrHidden, "hidden"}}},
    // Wine keeps the old attributes; the adapter gives the source's as Windows does.
    {"a copy over a plain file takes the source's attributes",
     [](Arena& a) {
       return a.Files().CopyFile(a.Root() + "\\dir\\locked.dot", a.Root() + "\\dir\\twin.dot");
     },
     0,
     {{"dir\\twin.dot", kAttrReadOnly, "locked"}}},
    // Wine overwrites a read-only or hidden target; the adapter refuses as Windows does.
    {"a copy onto a read-only file",
     [](Arena& a) {
       return a.Files().CopyFile(a.Root() + "\\dir\\VELTA130.dot", a.Root() + "\\dir\\locked.dot");
     },
     5,
     {{"dir\\locked.dot", kAttrReadOnly, "locked"}}},
    {"a copy onto a hidden file",
     [](Arena& a) {
       return a.Files().CopyFile(a.Root() + "\\dir\\VELTA130.dot", a.Root() + "\\dir\\hidden.dot");
     },
     5,
     {{"dir\\hidden.dot", kAttrHidden, "hidden"}}},
    {"a copy onto the source through an alias",
     [](Arena& a) {
       return a.Files().CopyFile(a.Root() + "\\dir\\VELTA130.dot",
                                 a.Root() + "\\dir\\.\\VELTA130.dot");
     },
     32,
     {{"dir\\VELTA130.dot", 0, "shipped"}}},
    {"a copy into a junction",
     [](Arena& a) {
       return a.Files().CopyFile(a.Root() + "\\dir\\VELTA130.dot", a.Root() + "\\link\\new.dot");
     },
     0,
     {{"real\\new.dot", 0, "shipped"}}},
    {"a copy of a missing file",
     [](Arena& a) {
       return a.Files().CopyFile(a.Root() + "\\dir\\gone.dot", a.Root() + "\\dir\\new.dot");
     },
     2,
     {{"dir\\new.dot", std::nullopt, nullptr}}},
    {"a copy from a missing folder",
     [](Arena& a) {
       return a.Files().CopyFile(a.Root() + "\\gone\\x.dot", a.Root() + "\\dir\\new.dot");
     },
     3,
     {}},
    {"a copy into a missing folder",
     [](Arena& a) {
       return a.Files().CopyFile(a.Root() + "\\dir\\VELTA130.dot", a.Root() + "\\gone\\new.dot");
     },
     3,
     {}},
    {"a copy of a folder",
     [](Arena& a) { return a.Files().CopyFile(a.Root() + "\\empty", a.Root() + "\\dir\\new"); },
     5,
     {}},
    {"a copy onto a folder",
     [](Arena& a) {
       return a.Files().CopyFile(a.Root() + "\\dir\\VELTA130.dot", a.Root() + "\\empty");
     },
     5,
     {{"empty", kAttrDirectory, nullptr}}},
    {"read-only cleared",
     [](Arena& a) { return a.Files().ClearReadOnly(a.Root() + "\\dir\\locked.dot"); },
     0,
     {{"dir\\locked.dot", 0, "locked"}}},
    {"read-only cleared, hidden kept",
     [](Arena& a) { return a.Files().ClearReadOnly(a.Root() + "\\dir\\hidden.dot"); },
     0,
     {{"dir\\hidden.dot", kAttrHidden, "hidden"}}},
    {"read-only cleared of a missing file",
     [](Arena& a) { return a.Files().ClearReadOnly(a.Root() + "\\dir\\gone.dot"); },
     2,
     {}},
    {"read-only cleared in a missing folder",
     [](Arena& a) { return a.Files().ClearReadOnly(a.Root() + "\\gone\\x.dot"); },
     3,
     {}},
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
    {"a tree deleted",
     [](Arena& a) { return a.Files().DeleteFolderTree(a.Root() + "\\real"); },
     0,
     {{"real", std::nullopt, nullptr}}},
    {"a missing tree deleted",
     [](Arena& a) { return a.Files().DeleteFolderTree(a.Root() + "\\gone"); },
     0x800A0035,
     {}},
};

class FilesContractWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(FilesContractWrite, ReportsAsWindowsAndLeavesTheMachineAsWindows) {
  OnEachMachine<WriteCase>(GetParam(), [](Arena& a, const WriteCase& c) {
    const platform::FileResult result = c.act(a);
    if (c.error == 0) {
      EXPECT_FALSE(result) << (result ? result->code : 0);
    } else {
      ASSERT_TRUE(result);
      EXPECT_EQ(result->code, c.error);
    }
    for (const After& after : c.after) {
      const std::string path = a.Root() + "\\" + after.path;
      const auto attributes = a.Attributes(path);
      SCOPED_TRACE(after.path);
      ASSERT_EQ(attributes.has_value(), after.attributes.has_value());
      if (!attributes) continue;
      EXPECT_EQ(*attributes & kCompared, *after.attributes);
      if (after.content) {
        EXPECT_EQ(a.Content(path), after.content);
      }
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Files, FilesContractWrite, testing::ValuesIn(kWrites));

// --- The current directory is the full path as given, not where it leads.

struct CurrentCase {
  const char* what;
  std::string (*path)(Arena&);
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
  std::optional<std::string> (*expected)(Arena&);  // nullopt: no full path is made
};

void PrintTo(const FullPathCase& c, std::ostream* out) { *out << c.what; }

std::string DriveRoot(Arena& a) { return a.Root().substr(0, 2) + "\\"; }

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
    EXPECT_EQ(a.Files().FullPathName(c.path(a)), c.expected(a));
  });
}

INSTANTIATE_TEST_SUITE_P(Files, FilesContractFullPath, testing::ValuesIn(kFullPaths));

// --- Listings show each entry with its attributes: a junction as a reparse point.

struct Listed {
  std::string name;
  std::uint32_t attributes;  // under kCompared
  bool operator==(const Listed&) const = default;
};

std::optional<std::vector<Listed>> Listing(Arena& a, const std::string& pattern) {
  const auto entries = a.Files().Enumerate(a.Root() + "\\" + pattern);
  EXPECT_FALSE(entries.failed()) << pattern << ": finding nothing is no failure";
  if (!entries) return std::nullopt;
  std::vector<Listed> listed;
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
    const auto junction = files.FindEntry(a.Root() + "\\link");
    ASSERT_TRUE(junction);
    EXPECT_EQ(*junction & kJunction, kJunction) << "a lookup does not follow the junction";
    EXPECT_TRUE(files.SameFile(a.Root() + "\\link", a.Root() + "\\real"));
    EXPECT_TRUE(files.SameFile(a.Root() + "\\dir", a.Root() + "\\dir\\."));
    EXPECT_FALSE(files.SameFile(a.Root() + "\\dir\\gone.dot", a.Root() + "\\dir\\gone.dot"));
  }
}

}  // namespace
