/*
 * Exercises DetectOtherWordVersions, which reads the Addin section of an ini written by WriteVida
 * and looks up each other version's template in the Startup folders. It asks one question when a
 * template is found and deletes the finds on yes. The fixture's LookedFor checks recorded lookups
 * by suffix, and Boxes returns the message boxes shown. Answers are queued on the fake before each
 * call. Every test expects the function to return true, whatever is found, answered or left
 * undeleted.
 */
#include "word/word_other_versions.h"

#include <string>

#include "word_test.h"

namespace {

// The trailing backslash lets file names be appended directly.
const std::string kStartup =
    "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Word\\Startup\\";

class WordOtherVersionsTest : public WordTest {
 protected:
  // Matches the end of each looked-up path. A leading backslash therefore pins a whole file name:
  // \OLD10.DOT matches …\OLD10.DOT but not …\XOLD10.DOT. An empty argument matches any recorded
  // lookup.
  bool LookedFor(const std::string& file) const {
    for (const std::string& path : lookedUp) {
      if (path.size() >= file.size() &&
          path.compare(path.size() - file.size(), file.size(), file) == 0) {
        return true;
      }
    }
    return false;
  }
  const std::vector<fakes::FakeMessageBoxes::Box>& Boxes() { return machine.messageBoxes.shown; }
};

TEST_F(WordOtherVersionsTest, ThisVersionAloneNeedsNoLookupAndNoQuestion) {
  WriteVida("[Addin]\nVELTA130=VELTA130\n");
  EXPECT_TRUE(DetectOtherWordVersions());
  EXPECT_TRUE(lookedUp.empty());
  EXPECT_TRUE(Boxes().empty());
}

// Each ini form names this version's own template: by value under another key, by a lower-case
// key, or as the first field of a list. None counts as another version, so no box appears even
// with yes queued, and every file remains.
TEST_F(WordOtherVersionsTest, AnEntryNamingThisVersionIsNoOtherVersion) {
  const std::string placed = kStartup + "VELTA130.dot";
  machine.files.AddFile(placed, "VELTA130.dot of an earlier installation");
  machine.files.AddFile(kStartup + "OLD130.DOT");  // what a key "velta130" would name
  SetOptionFolder(kProgramFolder);  // the shipped template is found in a Startup folder too
  for (const char* vida : {"[Addin]\nVELTA120=VELTA130\n", "[Addin]\nvelta130=OLD130\n",
                           "[Addin]\nVELTA60=X,Y,Z\nVELTA70=velta130,B,C\n"}) {
    WriteVida(vida);
    machine.messageBoxes.answers = {platform::kIdYes};
    EXPECT_TRUE(DetectOtherWordVersions());
    EXPECT_TRUE(Boxes().empty()) << vida;
    EXPECT_TRUE(machine.files.Exists(placed)) << vida;
    EXPECT_TRUE(machine.files.Exists(kStartup + "OLD130.DOT")) << vida;
    EXPECT_TRUE(IsTemplate(kShipped)) << vida;
  }
}

// Runs twice, English then Japanese, re-adding both files each time. Two finds still bring only
// one box per run, so exactly two boxes are shown in all.
TEST_F(WordOtherVersionsTest, OneQuestionForTwoFindsAndYesRemovesBoth) {
  WriteVida("[Addin]\nVELTA130=VELTA130\nVELTA60=VELTA60W,VELTA60X,VELTA60P\nVELTA80=VELTA80W\n");
  for (const char* lang : {"ENG", "JPN"}) {
    GlobalSettings.Lang = lang;
    machine.files.AddFile(kStartup + "VELTA60W.DOT");
    machine.files.AddFile(kStartup + "VELTA80W.DOT");
    machine.messageBoxes.answers = {platform::kIdYes};
    EXPECT_TRUE(DetectOtherWordVersions());
    EXPECT_FALSE(machine.files.Exists(kStartup + "VELTA60W.DOT"));
    EXPECT_FALSE(machine.files.Exists(kStartup + "VELTA80W.DOT"));
  }
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0].text,
            "Another version of the VELTA Word coordinated function was detected.\r\n"
            "\r\n"
            "Uninstall it? (Recommended to uninstall.)");
  EXPECT_EQ(Boxes()[0].title, "VELTA/Word Translation");
  EXPECT_EQ(Boxes()[0].style, 68u);
  EXPECT_EQ(Boxes()[0].helpFile, "");
  EXPECT_EQ(Boxes()[1].text,
            "VELTAの他のﾊﾞｰｼﾞｮﾝのWord連携機能が検出されました。\r\n"
            "\r\n"
            "ｱﾝｲﾝｽﾄｰﾙしますか？ （ｱﾝｲﾝｽﾄｰﾙすることを推奨します）");
  EXPECT_EQ(Boxes()[1].title, "VELTA/Word 連携翻訳");
}

// Both No and a zero answer end the walk at the first find: neither file is deleted and the second
// key's template is never looked up. Each run shows one box, so two in total.
TEST_F(WordOtherVersionsTest, AnythingButYesStopsTheWalkAndRemovesNothing) {
  WriteVida("[Addin]\nVELTA50=OLD50,X,Y\nVELTA70=OLD70\n");
  machine.files.AddFile(kStartup + "OLD50.DOT");
  machine.files.AddFile(kStartup + "OLD70.DOT");
  for (const int answer : {platform::kIdNo, 0}) {
    lookedUp.clear();
    machine.messageBoxes.answers = {answer};
    EXPECT_TRUE(DetectOtherWordVersions());
    EXPECT_TRUE(machine.files.Exists(kStartup + "OLD50.DOT")) << answer;
    EXPECT_TRUE(machine.files.Exists(kStartup + "OLD70.DOT")) << answer;
    EXPECT_FALSE(LookedFor("OLD70.DOT")) << "the second is not examined";
  }
  EXPECT_EQ(Boxes().size(), 2u);
}

// The first key's template is nowhere, so the question comes with the second key's file. That file
// is found in the install-time Startup folder and removed there.
TEST_F(WordOtherVersionsTest, TheQuestionComesWithTheFirstTemplateFound) {
  WriteVida("[Addin]\nVELTA50=GONE50\nVELTA60=OLD60\n");
  machine.files.AddFile(std::string(kInstallStartup) + "\\OLD60.DOT");
  machine.messageBoxes.answers = {platform::kIdYes};
  EXPECT_TRUE(DetectOtherWordVersions());
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_FALSE(machine.files.Exists(std::string(kInstallStartup) + "\\OLD60.DOT"));
}

// VELTA60 and VELTA70 contribute only their first comma field, and VELTA60's empty first field
// causes no lookup at all. VELTA90's whole value V90,Y becomes the file name.
TEST_F(WordOtherVersionsTest, TheOldListsGiveTheirFirstFieldAndAnEmptyOneIsSkipped) {
  WriteVida("[Addin]\nVELTA60=,VELTA60X,VELTA60P\nVELTA70=VELTA70W,VELTA70X\nVELTA90=V90,Y\n");
  EXPECT_TRUE(DetectOtherWordVersions());
  EXPECT_FALSE(LookedFor("\\.DOT"));
  EXPECT_FALSE(LookedFor("VELTA60X.DOT"));
  EXPECT_TRUE(LookedFor("\\VELTA70W.DOT"));
  EXPECT_TRUE(LookedFor("\\V90,Y.DOT")) << "other keys name the template whole";
  EXPECT_FALSE(LookedFor("VELTA70X.DOT"));
}

// Thirty keys (10 to 39) overflow the buffer the section is read into. OLD10 is looked up but
// OLD39 is not, so its existing file is neither reported nor removed.
TEST_F(WordOtherVersionsTest, KeysBeyondTheBufferAreNotExamined) {
  std::string vida = "[Addin]\n";
  for (int i = 10; i < 40; ++i) {
    vida += "OTHERVERSIONKEY" + std::to_string(i) + "=OLD" + std::to_string(i) + "\n";
  }
  WriteVida(vida);
  machine.files.AddFile(kStartup + "OLD39.DOT");
  EXPECT_TRUE(DetectOtherWordVersions());
  EXPECT_TRUE(LookedFor("\\OLD10.DOT"));
  EXPECT_FALSE(LookedFor("\\OLD39.DOT"));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(machine.files.Exists(kStartup + "OLD39.DOT"));
}

// The read-only file fails to delete. The walk goes on to the next file, deletes it, and leaves
// error number 0.
TEST_F(WordOtherVersionsTest, AFailedDeletionIsPassedOverAndForgotten) {
  WriteVida("[Addin]\nVELTA50=OLD50\nVELTA60=OLD60\n");
  machine.files.AddFile(kStartup + "OLD50.DOT", "", platform::kAttrReadOnly);
  machine.files.AddFile(kStartup + "OLD60.DOT");
  machine.messageBoxes.answers = {platform::kIdYes};
  EXPECT_TRUE(DetectOtherWordVersions());
  EXPECT_TRUE(machine.files.Exists(kStartup + "OLD50.DOT"));
  EXPECT_FALSE(machine.files.Exists(kStartup + "OLD60.DOT"));
  EXPECT_EQ(LastError().number, 0);
}

}  // namespace
