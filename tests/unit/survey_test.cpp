/*
 * Checks SurveyLinkedState, which reads the fake machine's plug-in files, registry values, INI
 * menus and template files and sets GlobalSettings' AcroLinked, ReaderLinked, PelixLinked and
 * WordLinked. Each test arranges the machine, puts the flag under test into a known or opposite
 * state, runs the survey and compares the flags. SurveyTest fills the version strings and plug-in
 * folders the survey reads, and WordSurveyTest builds on WordTest for the template searches.
 */
#include "coordination/survey.h"

#include "word_test.h"

namespace {

constexpr const char* kAcroDir = "C:\\Acrobat\\plug_ins\\VELTA";
constexpr const char* kReaderDir = "C:\\Reader\\plug_ins\\VELTA";
constexpr const char* kPelixOpt = "HKLM\\Software\\Meridon\\Pelix_Common\\PELIXOPT";

class SurveyTest : public MachineTest {
 protected:
  // Nonempty versions mark each product as present and the folders are where the plug-in files are
  // looked for; emptying a version, as a later test does, makes that product's files not count.
  SurveyTest() {
    GlobalSettings.AcrobatVersion = "7.0";
    GlobalSettings.AcrobatPluginDir = kAcroDir;
    GlobalSettings.ReaderVersion = "7.0";
    GlobalSettings.ReaderPluginDir = kReaderDir;
    GlobalSettings.PelixVersion = "9.0";
  }
};

// Read across the table: in kAcroDir VelAcroF.api counts on its own but VELACRO.API only with
// PRODUCT TYPE set; in kReaderDir only VELACRO.API counts, and the product type does not make
// VelAcroF.api count there.
TEST_F(SurveyTest, PlugInFilesTellWhetherAcrobatAndReaderAreCoordinated) {
  struct Case {
    const char* name;
    std::vector<std::string> files;
    bool acrobatProduct;
    bool acro, reader;
  };
  const Case cases[] = {
      {"nothing", {}, true, false, false},
      {"VelAcroF in Acrobat", {"C:\\Acrobat\\plug_ins\\VELTA\\VelAcroF.api"}, false, true, false},
      {"VELACRO in Acrobat, product type not set",
       {"C:\\Acrobat\\plug_ins\\VELTA\\VELACRO.API"},
       false,
       false,
       false},
      {"VELACRO in Acrobat, Acrobat product",
       {"C:\\Acrobat\\plug_ins\\VELTA\\VELACRO.API"},
       true,
       true,
       false},
      {"VelAcroF in Reader", {"C:\\Reader\\plug_ins\\VELTA\\VelAcroF.api"}, true, false, false},
      {"VELACRO in Reader", {"C:\\Reader\\plug_ins\\VELTA\\VELACRO.API"}, false, false, true},
  };
  for (const auto& c : cases) {
    // A machine per case keeps one case's files and registry value from deciding another's; the
    // fixture's machine is installed again at the end of the iteration, before the fresh one goes
    // out of scope.
    fakes::FakeMachine fresh;
    platform::Install(&fresh.services);
    for (const auto& file : c.files) fresh.files.AddFile(file);
    if (c.acrobatProduct) {
      fresh.registry.SetDword(kSystemInfo, "PRODUCT TYPE", 0x4000000);
    }
    // Both flags start false so that a true can only come from this case's survey.
    GlobalSettings.AcroLinked = GlobalSettings.ReaderLinked = false;
    SurveyLinkedState();
    EXPECT_EQ(GlobalSettings.AcroLinked, c.acro) << c.name;
    EXPECT_EQ(GlobalSettings.ReaderLinked, c.reader) << c.name;
    platform::Install(&machine.services);
  }
}

// A hidden plug-in file is skipped, and a Reader file is skipped when ReaderVersion is empty.
TEST_F(SurveyTest, HiddenPlugInFilesAndAbsentReadersDoNotCount) {
  machine.files.AddFile("C:\\Acrobat\\plug_ins\\VELTA\\VelAcroF.api", "", platform::kAttrHidden);
  machine.files.AddFile("C:\\Reader\\plug_ins\\VELTA\\VELACRO.API");
  GlobalSettings.ReaderVersion = "";
  SurveyLinkedState();
  EXPECT_FALSE(GlobalSettings.AcroLinked);
  EXPECT_FALSE(GlobalSettings.ReaderLinked);
}

// One menu file's text and the PelixLinked it should give; PrintTo makes a failing row print that
// text.
struct MenuCase {
  const char* ini;
  bool linked;
};

void PrintTo(const MenuCase& c, std::ostream* out) { *out << c.ini; }

class PelixMenuTest : public SurveyTest, public testing::WithParamInterface<MenuCase> {};

// The rows show the rule: an ITEM value in any section that begins with the entry counts, whatever
// follows; the same text mid-value, in lower case or under another key does not, nor does an empty
// file.
TEST_P(PelixMenuTest, NeedsAnItemBeginningWithOurEntry) {
  // The menu file is still found beside this folder, so the survey adds the separator itself.
  machine.registry.SetString(kPelixOpt, "Path", "C:\\PELIX");  // no trailing backslash
  WriteIni("C:\\PELIX\\pelixapl.ini", GetParam().ini);
  SurveyLinkedState();
  EXPECT_EQ(GlobalSettings.PelixLinked, GetParam().linked);
}

INSTANTIATE_TEST_SUITE_P(
    Survey, PelixMenuTest,
    testing::Values(MenuCase{"[Menu1]\nITEM=Open\n[Menu2]\nITEM=VELTA:翻訳(&T)\n", true},
                    MenuCase{"[Menu1]\nITEM=VELTA:翻訳\n", true},
                    MenuCase{"[Menu1]\nITEM=Tool VELTA:翻訳\n", false},
                    MenuCase{"[Menu1]\nITEM=velta:翻訳\n", false},
                    MenuCase{"[Menu1]\nNAME=VELTA:翻訳\n", false}, MenuCase{"", false}));

TEST_F(SurveyTest, OnlySectionsThatFitTheBufferAreExamined) {
  machine.registry.SetString(kPelixOpt, "Path", "C:\\PELIX\\");
  std::string ini;
  // Each name, Section100 to Section129, is 10 characters plus a separator, 330 for all 30, so a
  // section after them lies past the 260 the buffer holds; placed first, it is read.
  for (int i = 0; i < 30; ++i) ini += "[Section" + std::to_string(100 + i) + "]\nITEM=x\n";
  WriteIni("C:\\PELIX\\pelixapl.ini", ini + "[Last]\nITEM=VELTA:翻訳\n");
  SurveyLinkedState();
  EXPECT_FALSE(GlobalSettings.PelixLinked) << "the last section lies beyond 260 characters";
  WriteIni("C:\\PELIX\\pelixapl.ini", "[Last]\nITEM=VELTA:翻訳\n" + ini);
  SurveyLinkedState();
  EXPECT_TRUE(GlobalSettings.PelixLinked);

  // A name longer than the buffer comes back cut, and names no section.
  GlobalSettings.PelixLinked = false;
  const std::string longName(300, 'L');
  WriteIni("C:\\PELIX\\pelixapl.ini", "[" + longName + "]\nITEM=VELTA:翻訳\n");
  SurveyLinkedState();
  EXPECT_FALSE(GlobalSettings.PelixLinked);
  // An item longer than the buffer is cut too, its beginning kept.
  WriteIni("C:\\PELIX\\pelixapl.ini", "[M]\nITEM=VELTA:翻訳" + longName + "\n");
  SurveyLinkedState();
  EXPECT_TRUE(GlobalSettings.PelixLinked);
  // Cleared so the check after the deletion sees only what this survey does; the deletion's result
  // is cast away.
  GlobalSettings.PelixLinked = false;
  static_cast<void>(machine.files.DeleteFile("C:\\PELIX\\pelixapl.ini"));
  SurveyLinkedState();
  EXPECT_FALSE(GlobalSettings.PelixLinked) << "no menu file";
}

// The menu file lies in the folder PELIXOPT names, made full; never at a drive's root.
TEST_F(SurveyTest, ThePelixFolderIsMadeFullAndARootNamesNone) {
  // PELIXDIR serves the expandable row, and the current directory makes the relative row PELIX
  // mean C:\Program Files\PELIX.
  machine.processes.environment["PELIXDIR"] = "C:\\PELIX";
  ASSERT_FALSE(machine.files.SetCurrentDirectory("C:\\Program Files"));
  const std::string menu = "[M]\nITEM=VELTA:翻訳\n";
  WriteIni("C:\\PELIX\\pelixapl.ini", menu);
  WriteIni("C:\\Program Files\\PELIX\\pelixapl.ini", menu);
  // The menu file at the root of C: would be found by the rows naming a root, directly or through
  // ..\.. from the current directory; their false results show roots are refused.
  WriteIni("C:\\pelixapl.ini", menu);
  struct Case {
    const char* path;
    std::uint32_t type;
    bool linked;
  };
  // Only with platform::kRegExpandSz is %PELIXDIR% expanded; as a plain string it names no
  // existing folder. Forward slashes are accepted, and an empty Path names none.
  const Case cases[] = {
      {"%PELIXDIR%", platform::kRegExpandSz, true},
      {"%PELIXDIR%", platform::kRegSz, false},
      {"PELIX", platform::kRegSz, true},  // below the current directory
      {"C:/PELIX/", platform::kRegSz, true},
      {"C:\\", platform::kRegSz, false},
      {"\\", platform::kRegSz, false},
      {"C:", platform::kRegSz, false},
      {"..\\..", platform::kRegSz, false},
      {"", platform::kRegSz, false},
  };
  for (const auto& c : cases) {
    machine.registry.SetString(kPelixOpt, "Path", c.path, c.type);
    // Starting from the opposite value makes each row prove the survey set the flag itself.
    GlobalSettings.PelixLinked = !c.linked;
    SurveyLinkedState();
    EXPECT_EQ(GlobalSettings.PelixLinked, c.linked) << c.path << " of type " << c.type;
  }
}

TEST_F(SurveyTest, NoWordProcessorMeansItsFilesAreNotRead) {
  // With PelixVersion empty, PelixLinked stays false despite a matching menu, and every registry
  // key the survey opened is checked for the text "pelix".
  GlobalSettings.PelixVersion = "";
  machine.registry.SetString(kPelixOpt, "Path", "C:\\PELIX");
  WriteIni("C:\\PELIX\\pelixapl.ini", "[M]\nITEM=VELTA:翻訳\n");
  SurveyLinkedState();
  EXPECT_FALSE(GlobalSettings.PelixLinked);
  for (const auto& opening : machine.registry.openings) {
    EXPECT_EQ(opening.path.find("pelix"), std::string::npos) << opening.path;
  }
}

}  // namespace

namespace {

struct WordTrace {
  const char* name;
  const char* optionFolder;  // "" = none
  std::string templateAt;    // "" = nowhere
  std::uint32_t attributes;
  bool linked;
};

void PrintTo(const WordTrace& c, std::ostream* out) { *out << c.name; }

// Each row on a machine of its own, so that no row's template decides another's.
class WordSurveyTest : public WordTest, public testing::WithParamInterface<WordTrace> {};

// The rows show a template in the user Startup, in the installation Startup even read-only, or in
// the option folder, also when written with a "." step, counts; a hidden one does not.
TEST_P(WordSurveyTest, TheTemplateInAnyOfWordsStartupFoldersCounts) {
  const WordTrace& c = GetParam();
  if (*c.optionFolder) SetOptionFolder(c.optionFolder);
  if (!c.templateAt.empty()) machine.files.AddFile(c.templateAt, kPlacedText, c.attributes);
  GlobalSettings.WordLinked = !c.linked;
  SurveyLinkedState();
  EXPECT_EQ(GlobalSettings.WordLinked, c.linked);
}

INSTANTIATE_TEST_SUITE_P(
    Survey, WordSurveyTest,
    testing::Values(WordTrace{"nowhere", "", "", platform::kAttrArchive, false},
                    WordTrace{"user Startup", "",
                              std::string(WordTest::kUserStartup) + "\\VELTA130.dot",
                              platform::kAttrArchive, true},
                    WordTrace{"hidden in user Startup", "",
                              std::string(WordTest::kUserStartup) + "\\VELTA130.dot",
                              platform::kAttrHidden, false},
                    WordTrace{"installation Startup", "",
                              std::string(WordTest::kInstallStartup) + "\\VELTA130.dot",
                              platform::kAttrReadOnly, true},
                    WordTrace{"option folder", "D:\\Templates\\", "D:\\Templates\\VELTA130.dot",
                              platform::kAttrArchive, true},
                    WordTrace{"option folder through an alias", "D:\\Templates\\.\\",
                              "D:\\Templates\\VELTA130.dot", platform::kAttrArchive, true}));

// With no Startup folder known, nothing is looked for at the root of the
// current drive: a stray file there is not Word's template.
TEST_F(WordTest, TheSurveyNeverLooksAtTheRootOfADrive) {
  // With the application-data folder and every registry value gone, neither source names a Startup
  // folder; WordVersion is set after the clear so the survey still considers Word.
  machine.shellFolders.appData = std::nullopt;
  machine.registry.Clear();
  GlobalSettings.WordVersion = "11.0";
  PlaceTemplate("C:");
  SurveyLinkedState();
  EXPECT_FALSE(GlobalSettings.WordLinked);
  EXPECT_FALSE(LookedUpOffDrive());
}

}  // namespace
