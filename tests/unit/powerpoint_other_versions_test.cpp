/*
 * Tests how add-ins of other VELTA versions are detected and removed.
 * DetectOtherPowerPointVersions reads the [Addin] entries written by WriteVida, asks one question
 * by message box, and on Yes removes what each entry names. FindOtherPowerPointAddin is also
 * called directly: with true it returns 1 when something of the name is found and removes nothing;
 * with false it removes what it finds and returns 0 or a negative code. Answers are queued in
 * machine.messageBoxes.answers before each call. The fixture keeps every file lookup in lookedUp,
 * so tests check what was looked for as well as what went.
 */
#include "powerpoint/powerpoint_other_versions.h"

#include <string>

#include "powerpoint_test.h"

namespace {

// The per-user folder of the product; copies of other versions are looked for in a
// version-numbered folder below it, as "12.0\P120.PPA" further down.
const std::string kProductData =
    "C:\\Documents and Settings\\user\\Application Data\\Meridon\\VELTA\\";

class PowerPointOtherVersionsTest : public PowerPointTest {
 protected:
  // Boxes shown so far in the whole test, in order, so a loop's boxes accumulate here.
  const std::vector<fakes::FakeMessageBoxes::Box>& Boxes() { return machine.messageBoxes.shown; }
  // A file in the PowerPoint folder that the fixture's InstallRoot "Path" names.
  std::string Installed(const std::string& file) const { return kOfficeFolder + file; }
};

TEST_F(PowerPointOtherVersionsTest, YesRemovesTheRegistrationInBothHivesAfterOneQuestion) {
  machine.registry.userIsAdministrator = true;  // the machine's keys are written too
  // VELTA130 is this version and is passed over; VELTA70 contributes its third field P70 and
  // VELTA80 its only field P80.
  WriteVida("[Addin]\nVELTA130=VELTA130\nVELTA70=a,b,P70\nVELTA80=P80\n");
  // Each language runs the whole detection once, so the two boxes checked after the loop are one
  // English and one Japanese wording.
  for (const char* lang : {"ENG", "JPN"}) {
    GlobalSettings.Lang = lang;
    Register("HKCU", "11.0", "P70", "C:\\Old\\P70.PPA");
    Register("HKLM", "11.0", "P70", "C:\\Old\\P70.PPA");
    machine.files.AddFile(Installed("P80.PPA"));
    // One Yes per pass: the registration in both hives and the P80 copy must all go on that single
    // answer.
    machine.messageBoxes.answers = {platform::kIdYes};
    EXPECT_TRUE(DetectOtherPowerPointVersions());
    EXPECT_FALSE(IsRegistered("HKCU", "11.0", "P70")) << lang;
    EXPECT_FALSE(IsRegistered("HKLM", "11.0", "P70")) << lang;
    EXPECT_FALSE(machine.files.Exists(Installed("P80.PPA"))) << "removed without a second question";
    EXPECT_EQ(LastError().number, 0);
  }
  // Two passes with one question each give exactly two boxes.
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0].text,
            "The VELTA PowerPoint coordinated function of other version was detected.\r\n"
            "\r\n"
            "Uninstall it? (Recommended to uninstall.)");
  EXPECT_EQ(Boxes()[0].title, "VELTA/PowerPoint Translation");
  EXPECT_EQ(Boxes()[0].style, 68u);
  EXPECT_EQ(Boxes()[0].helpFile, "");
  EXPECT_EQ(Boxes()[1].text,
            "VELTAの他のﾊﾞｰｼﾞｮﾝのPowerPoint連携機能が検出されました。\r\n"
            "\r\n"
            "ｱﾝｲﾝｽﾄｰﾙしますか？ （ｱﾝｲﾝｽﾄｰﾙすることを推奨します）");
  EXPECT_EQ(Boxes()[1].title, "VELTA/PowerPoint 連携翻訳");
}

// Both No and a result of 0 leave the registration and the copy in place.
TEST_F(PowerPointOtherVersionsTest, AnythingButYesRemovesNothing) {
  WriteVida("[Addin]\nVELTA60=a,b,P60\nVELTA90=P90\n");
  Register("HKCU", "11.0", "P60");
  machine.files.AddFile(Installed("P90.PPA"));
  for (const int answer : {platform::kIdNo, 0}) {
    // Cleared each pass so the check below sees only this call's lookups; the last one, if any,
    // must not concern P90.
    lookedUp.clear();
    machine.messageBoxes.answers = {answer};
    EXPECT_TRUE(DetectOtherPowerPointVersions());
    EXPECT_TRUE(IsRegistered("HKCU", "11.0", "P60")) << answer;
    EXPECT_TRUE(machine.files.Exists(Installed("P90.PPA"))) << answer;
    EXPECT_TRUE(lookedUp.empty() || lookedUp.back().find("P90") == std::string::npos)
        << "the walk ends at the answer";
  }
}

TEST_F(PowerPointOtherVersionsTest, TheThirdFieldOfTheOldListsAndAListWithoutOneIsSkipped) {
  // VELTA50 has no third field and VELTA60 an empty one, so neither yields a name; the key "b", a
  // second field, stays registered.
  WriteVida("[Addin]\nVELTA50=a,b\nVELTA60=,,\nVELTA70=a,b,P70\n");
  Register("HKCU", "11.0", "b");
  Register("HKCU", "11.0", "P70");
  machine.messageBoxes.answers = {platform::kIdYes};
  EXPECT_TRUE(DetectOtherPowerPointVersions());
  EXPECT_TRUE(IsRegistered("HKCU", "11.0", "b"));
  EXPECT_FALSE(IsRegistered("HKCU", "11.0", "P70"));
  // P70 alone is removed, after one question.
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(PowerPointOtherVersionsTest, FilesBelowTheApplicationDataAndInPowerPointsFolder) {
  // Copies go from three places: the product's folder under "12.0", PowerPoint's folder, and for
  // VELTAM20 the RIVIREVE "2.0" folder below the same application data.
  WriteVida("[Addin]\nVELTA120=P120\nVELTAM20=VELTAM20\n");
  machine.files.AddFile(kProductData + "12.0\\P120.PPA");
  machine.files.AddFile(Installed("P120.PPA"));
  machine.files.AddFile(
      "C:\\Documents and Settings\\user\\Application Data\\Meridon\\RIVIREVE\\2.0\\VELTAM20.PPA");
  machine.messageBoxes.answers = {platform::kIdYes};
  EXPECT_TRUE(DetectOtherPowerPointVersions());
  EXPECT_FALSE(machine.files.Exists(kProductData + "12.0\\P120.PPA"));
  EXPECT_FALSE(machine.files.Exists(Installed("P120.PPA")));
  EXPECT_FALSE(machine.files.Exists(
      "C:\\Documents and Settings\\user\\Application Data\\Meridon\\RIVIREVE\\2.0\\VELTAM20.PPA"));
}

TEST_F(PowerPointOtherVersionsTest, EachPlaceIsSearchedWhenAnotherIsUnknown) {
  machine.registry.userIsAdministrator = true;  // the machine's keys are written too
  // No application-data folder, and an InstallRoot "Path" that is only a quoted empty string: the
  // registration must still be found through the registry alone.
  machine.shellFolders.appData = std::nullopt;
  machine.registry.SetString(kInstallRootKey, "Path", "\"\"");
  Register("HKLM", "11.0", "P70");
  // The counting call reports the HKLM registration as 1 and leaves it; the removing call then
  // returns 0 and deletes it.
  EXPECT_EQ(FindOtherPowerPointAddin("P70.PPA", "7.0", true), 1);
  EXPECT_EQ(FindOtherPowerPointAddin("P70.PPA", "7.0", false), 0);
  EXPECT_FALSE(IsRegistered("HKLM", "11.0", "P70"));
  EXPECT_FALSE(LookedUpOffDrive()) << "an empty installation folder names no folder";
}

// PowerPoint's folder from InstallRoot is made full; one that is only a
// drive's root names no folder, so nothing at the root is taken for a copy.
TEST_F(PowerPointOtherVersionsTest, AnInstallationFolderThatIsARootIsNoPlaceToLook) {
  // A file of the same name at the drive's root; every case must leave it.
  machine.files.AddFile("C:\\P120.PPA", "the user's");
  machine.processes.environment["OFFICE"] = "C:\\Program Files\\Microsoft Office";
  struct Case {
    const char* path;
    std::uint32_t type;
    bool found;
  };
  // Four spellings of a root find nothing; an expandable %OFFICE% path and one with forward
  // slashes both reach the real folder.
  const Case cases[] = {
      {"C:\\", platform::kRegSz, false},
      {"\"C:\\\"", platform::kRegSz, false},
      {"\\", platform::kRegSz, false},
      {"C:", platform::kRegSz, false},
      {"%OFFICE%\\OFFICE11\\", platform::kRegExpandSz, true},
      {"C:/Program Files/Microsoft Office/OFFICE11", platform::kRegSz, true},
  };
  for (const auto& c : cases) {
    // Added again each pass, because a case that finds it removes it.
    machine.files.AddFile(Installed("P120.PPA"));
    machine.registry.SetString(kInstallRootKey, "Path", c.path, c.type);
    // The removing call returns 0 in every case, whether or not a copy was there to remove.
    EXPECT_EQ(FindOtherPowerPointAddin("P120.PPA", "12.0", true), c.found ? 1 : 0) << c.path;
    EXPECT_EQ(FindOtherPowerPointAddin("P120.PPA", "12.0", false), 0) << c.path;
    EXPECT_TRUE(machine.files.Exists("C:\\P120.PPA")) << c.path;
    EXPECT_EQ(machine.files.Exists(Installed("P120.PPA")), !c.found) << c.path;
  }
}

TEST_F(PowerPointOtherVersionsTest, ResultsOfTheRemovingSearch) {
  // A file that stays does not stop the search; a registration that stays does.
  machine.files.AddFile(Installed("P70.PPA"), "", platform::kAttrReadOnly);
  Register("HKCU", "11.0", "P70");
  EXPECT_EQ(FindOtherPowerPointAddin("P70.PPA", "7.0", false), -4);
  EXPECT_FALSE(IsRegistered("HKCU", "11.0", "P70"));

  Register("HKCU", "11.0", "P70");
  Register("HKLM", "11.0", "P70");
  // With the fake's HKCU key re-added this way, the call stops at -5 and the HKLM registration is
  // untouched.
  machine.registry.AddKey(Registration("HKCU", "11.0", "P70"), false);
  EXPECT_EQ(FindOtherPowerPointAddin("P70.PPA", "7.0", false), -5);
  EXPECT_TRUE(IsRegistered("HKLM", "11.0", "P70"));

  machine.registry.AddKey(Registration("HKCU", "11.0", "P70"), true);
  machine.registry.AddKey(Registration("HKLM", "11.0", "P70"), false);
  EXPECT_EQ(FindOtherPowerPointAddin("P70.PPA", "7.0", false), -8);
  // From here on every key deletion fails, which gives -10 for the HKLM key added after it.
  machine.faults.Fail("registry.DeleteKey");
  machine.registry.AddKey(Registration("HKLM", "11.0", "P70"), true);
  EXPECT_EQ(FindOtherPowerPointAddin("P70.PPA", "7.0", false), -10);
}

// A registration that lost its "Path", or holds it as a number, goes all the
// same, and the machine's after it.
TEST_F(PowerPointOtherVersionsTest, ARegistrationWithoutAStringPathIsRemovedAllTheSame) {
  machine.registry.userIsAdministrator = true;  // the machine's keys are written too
  // HKCU holds only "AutoLoad" and HKLM a numeric "Path"; the call still returns 0 with both keys
  // gone.
  machine.registry.SetDword(Registration("HKCU", "11.0", "P70"), "AutoLoad", 0xFFFFFFFF);
  machine.registry.SetDword(Registration("HKLM", "11.0", "P70"), "Path", 1);
  EXPECT_EQ(FindOtherPowerPointAddin("P70.PPA", "7.0", false), 0);
  EXPECT_FALSE(IsRegistered("HKCU", "11.0", "P70"));
  EXPECT_FALSE(IsRegistered("HKLM", "11.0", "P70"));
}

// Names from the settings file stay inside the folders and below the key
// they are looked for in, and never name this version's add-in.
TEST_F(PowerPointOtherVersionsTest, OnlyPlainNamesOfOtherVersionsAreLookedFor) {
  // Copies and a registration of this version's own add-in, which no entry may reach.
  machine.files.AddFile(Installed("VELTA130.ppa"), "a copy of this version's add-in");
  machine.files.AddFile(kProductData + "12.0\\VELTA130.ppa", "a copy of this version's add-in");
  Register("HKCU", "11.0", "VELTA130", Installed("VELTA130.ppa"));
  machine.files.AddFile("C:\\Program Files\\Microsoft Office\\P70.PPA");
  machine.files.AddFile("C:\\P70.PPA");
  Register("HKCU", "11.0", "P70");
  Register("HKCU", "11.0", "X\\P70");
  // Every entry must be refused: this version's name in lower case, a lower-case key of this
  // version, parent-folder, drive-relative, wildcard and subkey forms.
  WriteVida(
      "[Addin]\nVELTA120=velta130\nvelta130=P70\nVELTA50=..\\P70\nVELTA60=C:P70\n"
      "VELTA70=a,b,..\\P70\nVELTA80=*\nVELTA90=P?0\nVELTA100=X\\P70\n");
  machine.messageBoxes.answers = {platform::kIdYes};
  EXPECT_TRUE(DetectOtherPowerPointVersions());
  // Nothing is left to look for, so there is no question and no lookup.
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(lookedUp.empty());
  EXPECT_TRUE(machine.files.Exists(Installed("VELTA130.ppa")));
  EXPECT_TRUE(machine.files.Exists(kProductData + "12.0\\VELTA130.ppa"));
  EXPECT_EQ(RegisteredPath("HKCU", "11.0"), Installed("VELTA130.ppa"));
  EXPECT_TRUE(machine.files.Exists("C:\\Program Files\\Microsoft Office\\P70.PPA"));
  EXPECT_TRUE(IsRegistered("HKCU", "11.0", "P70"));
  EXPECT_TRUE(IsRegistered("HKCU", "11.0", "X\\P70"));
}

TEST_F(PowerPointOtherVersionsTest, TheShippedAddinIsNeverAnotherVersions) {
  machine.registry.SetString(kInstallRootKey, "Path", kProgramFolder);
  // Even with InstallRoot at the program folder, the shipped add-in is neither counted nor
  // removed.
  EXPECT_EQ(FindOtherPowerPointAddin("VELTA130.PPA", "12.0", true), 0);
  EXPECT_EQ(FindOtherPowerPointAddin("VELTA130.PPA", "12.0", false), 0);
  EXPECT_TRUE(IsAddin(kShipped));
}

}  // namespace
