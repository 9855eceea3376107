// Profile (INI) files as GetPrivateProfileString reads them, on the fakes and
// on the real machine alike: through the file store and its paths, in the
// system's code page unless the file is Unicode, cut to the caller's buffer.
#include <gtest/gtest.h>

#include "arena.h"

namespace {

using contract::Arena;
using namespace std::string_literals;

// A settings file as the product's installer leaves it, in the system's code page.
constexpr char kVida[] =
    "[Vida]\r\n"
    "Lang=JPN\r\n"
    "InstType = 1 \r\n"
    "Quoted=\"C:\\Program Files\\VELTA\"\r\n"
    "Empty=\r\n"
    "[ToolBar]\r\n"
    "Bar13=VELTA ﾂｰﾙﾊﾞｰ\r\n"
    "[Addin]\r\n"
    "VELTA130=VELTA130\r\n"
    "VELTA60=VELTA60W,VELTA60X,VELTA60P\r\n";

void Lay(Arena& a) {
  a.AddFile(a.Root() + "\\Vida.ini", a.Ansi(kVida));
  a.AddFile(a.Root() + "\\Unicode.ini",
            contract::UnicodeFile(u"[ToolBar]\r\nBar13=連携翻訳ﾂｰﾙﾊﾞｰ\r\n"));
}

// One call to ReadString and what it must give back; text may hold embedded nulls when key names
// are listed.
struct ReadCase {
  const char* what;
  const char* path;  // below the root
  const char* section;
  std::optional<std::string> key;  // nullopt: the section's key names
  const char* defaultText;
  // Passed as the size of the caller's buffer, and one slot always goes to the terminator: Lang in
  // 3 gives count 2 and JP, in 4 the whole JPN, and in 1 nothing.
  long bufferSize;
  // The count ReadString reports, checked apart from the text.
  long count;
  std::string text;
  std::optional<std::string> westernText;  // where a Western code page reads otherwise
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.what; }

// Lists of key names end in two terminators. VELTA130, a null, VELTA60 and a null make 17, so a
// buffer of 19 holds the list whole, while 18 and 12 both give bufferSize minus 2, cutting the
// last terminator or the middle of a name. Blanks around keys and values and the trailing blanks
// of the default are dropped, as InstType = 1 and the default of two blanks, ENG and two blanks
// show.
const ReadCase kReads[] = {
    {"a value", "Vida.ini", "Vida", "Lang", "", 260, 3, "JPN", {}},
    {"blanks around the key and value", "Vida.ini", "Vida", "InstType", "", 260, 1, "1", {}},
    {"quotes around the value",
     "Vida.ini",
     "Vida",
     "Quoted",
     "",
     260,
     22,
     "C:\\Program Files\\VELTA",
     {}},
    {"an empty value, not the default", "Vida.ini", "Vida", "Empty", "x", 260, 0, "", {}},
    {"section and key without regard to case", "Vida.ini", "VIDA", "lang", "", 260, 3, "JPN", {}},
    {"a missing key gives the default", "Vida.ini", "Vida", "Missing", "ENG", 260, 3, "ENG", {}},
    {"the default without its trailing blanks",
     "Vida.ini",
     "Vida",
     "Missing",
     "  ENG  ",
     260,
     5,
     "  ENG",
     {}},
    {"a missing section gives the default",
     "Vida.ini",
     "Nothing",
     "Lang",
     "ENG",
     260,
     3,
     "ENG",
     {}},
    {"a value cut to the buffer", "Vida.ini", "Vida", "Lang", "", 3, 2, "JP", {}},
    {"a value that just fits", "Vida.ini", "Vida", "Lang", "", 4, 3, "JPN", {}},
    {"a buffer of one", "Vida.ini", "Vida", "Lang", "", 1, 0, "", {}},
    {"text in the system's code page", "Vida.ini", "ToolBar", "Bar13", "", 260, 12, "VELTA ﾂｰﾙﾊﾞｰ",
     "VELTA ??????"},
    {"a Unicode file in any code page",
     "Unicode.ini",
     "ToolBar",
     "Bar13",
     "",
     260,
     10,
     "連携翻訳ﾂｰﾙﾊﾞｰ",
     {}},
    {"the key names", "Vida.ini", "Addin", std::nullopt, "", 260, 17, "VELTA130\0VELTA60\0"s, {}},
    {"key names with two characters to spare",
     "Vida.ini",
     "Addin",
     std::nullopt,
     "",
     19,
     17,
     "VELTA130\0VELTA60\0"s,
     {}},
    {"key names with one to spare are cut",
     "Vida.ini",
     "Addin",
     std::nullopt,
     "",
     18,
     16,
     "VELTA130\0VELTA60"s,
     {}},
    {"key names cut inside a name",
     "Vida.ini",
     "Addin",
     std::nullopt,
     "",
     12,
     10,
     "VELTA130\0V"s,
     {}},
    {"no key names give the default",
     "Vida.ini",
     "Nothing",
     std::nullopt,
     "none",
     260,
     4,
     "none",
     {}},
    {"a missing file", "None.ini", "Vida", "Lang", "ENG", 260, 3, "ENG", {}},
    {"a file in a missing folder", "gone\\Vida.ini", "Vida", "Lang", "ENG", 260, 3, "ENG", {}},
    {"a file named through aliases",
     "gone\\..\\.\\Vida.ini.",
     "Vida",
     "Lang",
     "",
     260,
     3,
     "JPN",
     {}},
    {"a file named relative to the current directory",
     ".\\Vida.ini",
     "Vida",
     "Lang",
     "",
     260,
     3,
     "JPN",
     {}},
};

class ProfileContract : public testing::TestWithParam<ReadCase> {};

TEST_P(ProfileContract, ReadsAsTheSystemReads) {
  const ReadCase& c = GetParam();
  // Every case runs once for each code page from CodePages, each time in a new arena.
  for (const unsigned codePage : contract::CodePages()) {
    SCOPED_TRACE(testing::Message() << c.what << " (code page " << codePage << ")");
    const auto arena = contract::MakeArena(codePage);
    Lay(*arena);
    // Makes the root the current directory, so the case that names .\Vida.ini finds the laid file;
    // a path is taken as it stands only when it starts with a dot.
    ASSERT_FALSE(arena->Files().SetCurrentDirectory(arena->Root()));
    // A path with no folder in it would mean the Windows folder.
    const std::string path = c.path[0] == '.' ? c.path : arena->Root() + "\\" + c.path;
    const auto read =
        arena->Profile().ReadString(c.section, c.key, c.defaultText, c.bufferSize, path);
    EXPECT_EQ(read.count, c.count);
    // Only a code page other than 932 switches to westernText, and only for cases that set it;
    // Bar13 keeps its count of 12 either way, the six katakana turning into six question marks.
    const bool western = codePage != 932 && c.westernText;
    EXPECT_EQ(read.text, western ? *c.westernText : c.text);
  }
}

INSTANTIATE_TEST_SUITE_P(Profile, ProfileContract, testing::ValuesIn(kReads));

// Section names follow the key-name rules: Vida, ToolBar and Addin with their terminators make 19,
// so 21 holds them, 20 drops the last terminator and 8 gives 6; a missing file or folder gives 0
// and an empty text, with no default.
TEST(ProfileContractSections, NamesAreListedAndCutLikeKeyNames) {
  struct Case {
    const char* file;
    long bufferSize;
    long count;
    std::string text;
  };
  const Case cases[] = {
      {"Vida.ini", 260, 19, "Vida\0ToolBar\0Addin\0"s},
      {"Vida.ini", 21, 19, "Vida\0ToolBar\0Addin\0"s},
      {"Vida.ini", 20, 18, "Vida\0ToolBar\0Addin"s},
      {"Vida.ini", 8, 6, "Vida\0T"s},
      {"None.ini", 260, 0, ""},
      {"gone\\Vida.ini", 260, 0, ""},
  };
  for (const unsigned codePage : contract::CodePages()) {
    const auto arena = contract::MakeArena(codePage);
    Lay(*arena);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << c.file << " in " << c.bufferSize << ", code page " << codePage);
      // Unlike the ReadString cases, the path is always joined to the root, so no current
      // directory is set here.
      const auto read =
          arena->Profile().ReadSectionNames(c.bufferSize, arena->Root() + "\\" + c.file);
      EXPECT_EQ(read.count, c.count);
      EXPECT_EQ(read.text, c.text);
    }
  }
}

}  // namespace
