#include "coordination/survey.h"
#include "word_test.h"

namespace {

constexpr const char* kAcroDir = "C:\\Acrobat\\plug_ins\\VELTA";
constexpr const char* kReaderDir = "C:\\Reader\\plug_ins\\VELTA";
constexpr const char* kPelixOpt = "HKLM\\Software\\Meridon\\Pelix_Common\\PELIXOPT";

class SurveyTest : public MachineTest {
 protected:
  SurveyTest() {
    GlobalSettings.AcrobatVersion = "7.0";
    GlobalSettings.AcrobatPluginDir = kAcroDir;
    GlobalSettings.ReaderVersion = "7.0";
    GlobalSettings.ReaderPluginDir = kReaderDir;
    GlobalSettings.PelixVersion = "9.0";
  }
};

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
       {"C:\\Acrobat\\plug_ins\\VELTA\\VELACRO.API"}, false, false, false},
      {"VELACRO in Acrobat, Acrobat product", {"C:\\Acrobat\\plug_ins\\VELTA\\VELACRO.API"}, true,
       true, false},
      {"VelAcroF in Reader", {"C:\\Reader\\plug_ins\\VELTA\\VelAcroF.api"}, true, false, false},
      {"VELACRO in Reader", {"C:\\Reader\\plug_ins\\VELTA\\VELACRO.API"}, false, false, true},
  };
  for (const auto& c : cases) {
    fakes::FakeMachine fresh;
    platform::Install(&fresh.services);
    for (const auto& file : c.files) fresh.files.AddFile(file);
    if (c.acrobatProduct) {
      fresh.registry.SetDword(kSystemInfo, "PRODUCT TYPE", 0x4000000);
    }
    GlobalSettings.AcroLinked = GlobalSettings.ReaderLinked = false;
    SurveyLinkedState();
    EXPECT_EQ(GlobalSettings.AcroLinked, c.acro) << c.name;
    EXPECT_EQ(GlobalSettings.ReaderLinked, c.reader) << c.name;
    platform::Install(&machine.services);
  }
}

TEST_F(SurveyTest, HiddenPlugInFilesAndAbsentReadersDoNotCount) {
  machine.files.AddFile("C:\\Acrobat\\plug_ins\\VELTA\\VelAcroF.api", "", platform::kAttrHidden);
  machine.files.AddFile("C:\\Reader\\plug_ins\\VELTA\\VELACRO.API");
  GlobalSettings.ReaderVersion = "";
  SurveyLinkedState();
  EXPECT_FALSE(GlobalSettings.AcroLinked);
  EXPECT_FALSE(GlobalSettings.ReaderLinked);
}

TEST_F(SurveyTest, TheWordProcessorMenuNeedsAnItemBeginningWithOurEntry) {
  struct Case {
    const char* ini;
    bool linked;
  };
  const Case cases[] = {
      {"[Menu1]\nITEM=Open\n[Menu2]\nITEM=VELTA:翻訳(&T)\n", true},
      {"[Menu1]\nITEM=VELTA:翻訳\n", true},
      {"[Menu1]\nITEM=Tool VELTA:翻訳\n", false},
      {"[Menu1]\nITEM=velta:翻訳\n", false},
      {"[Menu1]\nNAME=VELTA:翻訳\n", false},
      {"", false},
  };
  machine.registry.SetString(kPelixOpt, "Path", "C:\\PELIX");  // no trailing backslash
  for (const auto& c : cases) {
    machine.profile.Write("C:\\PELIX\\pelixapl.ini", c.ini);
    GlobalSettings.PelixLinked = false;
    SurveyLinkedState();
    EXPECT_EQ(GlobalSettings.PelixLinked, c.linked) << c.ini;
  }
}

TEST_F(SurveyTest, OnlySectionsThatFitTheBufferAreExamined) {
  machine.registry.SetString(kPelixOpt, "Path", "C:\\PELIX\\");
  std::string ini;
  for (int i = 0; i < 30; ++i) ini += "[Section" + std::to_string(100 + i) + "]\nITEM=x\n";
  machine.profile.Write("C:\\PELIX\\pelixapl.ini", ini + "[Last]\nITEM=VELTA:翻訳\n");
  SurveyLinkedState();
  EXPECT_FALSE(GlobalSettings.PelixLinked) << "the last section lies beyond 260 characters";
  machine.profile.Write("C:\\PELIX\\pelixapl.ini", "[Last]\nITEM=VELTA:翻訳\n" + ini);
  SurveyLinkedState();
  EXPECT_TRUE(GlobalSettings.PelixLinked);

  // A name longer than the buffer comes back cut, and names no section.
  GlobalSettings.PelixLinked = false;
  const std::string longName(300, 'L');
  machine.profile.Write("C:\\PELIX\\pelixapl.ini", "[" + longName + "]\nITEM=VELTA:翻訳\n");
  SurveyLinkedState();
  EXPECT_FALSE(GlobalSettings.PelixLinked);
  // An item longer than the buffer is cut too, its beginning kept.
  machine.profile.Write("C:\\PELIX\\pelixapl.ini", "[M]\nITEM=VELTA:翻訳" + longName + "\n");
  SurveyLinkedState();
  EXPECT_TRUE(GlobalSettings.PelixLinked);
  GlobalSettings.PelixLinked = false;
  machine.profile.Remove("C:\\PELIX\\pelixapl.ini");
  SurveyLinkedState();
  EXPECT_FALSE(GlobalSettings.PelixLinked) << "no menu file";
}

TEST_F(SurveyTest, NoWordProcessorMeansItsFilesAreNotRead) {
  GlobalSettings.PelixVersion = "";
  machine.registry.SetString(kPelixOpt, "Path", "C:\\PELIX");
  machine.profile.Write("C:\\PELIX\\pelixapl.ini", "[M]\nITEM=VELTA:翻訳\n");
  SurveyLinkedState();
  EXPECT_FALSE(GlobalSettings.PelixLinked);
  for (const auto& opening : machine.registry.openings) {
    EXPECT_EQ(opening.path.find("pelix"), std::string::npos) << opening.path;
  }
}

}  // namespace

namespace {

class WordSurveyTest : public WordTest {};

TEST_F(WordSurveyTest, TheTemplateInAnyOfWordsStartupFoldersCounts) {
  struct Case {
    const char* name;
    const char* optionFolder;  // "" = none
    std::string templateAt;    // "" = nowhere
    std::uint32_t attributes;
    bool linked;
  };
  const Case cases[] = {
      {"nowhere", "", "", platform::kAttrArchive, false},
      {"user Startup", "", std::string(kUserStartup) + "\\VELTA130.dot", platform::kAttrArchive,
       true},
      {"hidden in user Startup", "", std::string(kUserStartup) + "\\VELTA130.dot",
       platform::kAttrHidden, false},
      {"installation Startup", "", std::string(kInstallStartup) + "\\VELTA130.dot",
       platform::kAttrReadOnly, true},
      {"option folder", "D:\\Templates\\", "D:\\Templates\\VELTA130.dot", platform::kAttrArchive,
       true},
  };
  for (const auto& c : cases) {
    machine.registry.Clear();
    machine.registry.SetString(kInstallRootKey, "Path", kOfficeFolder);
    if (*c.optionFolder) SetOptionFolder(c.optionFolder);
    if (!c.templateAt.empty()) machine.files.AddFile(c.templateAt, "t", c.attributes);
    GlobalSettings.WordLinked = !c.linked;
    SurveyLinkedState();
    EXPECT_EQ(GlobalSettings.WordLinked, c.linked) << c.name;
    if (!c.templateAt.empty()) machine.files.DeleteFile(c.templateAt);
  }
}

}  // namespace
