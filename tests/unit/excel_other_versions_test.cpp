/*
 * Tests DetectOtherExcelVersions and FindOtherExcelAddin. WriteVida seeds the [Addin] section,
 * whose keys other than this version's name an old add-in file, taken from the second comma field
 * when the value is a list. Each name gets ".XLA" appended and is probed in the product data
 * folder for that key's version, the user XLStart and the Office folder. A single Yes/No question
 * covers the copies found, and only Yes deletes them. lookedUp records every probed path, so the
 * tests can prove what was and was not searched.
 */
#include "excel/excel_other_versions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "excel_test.h"

namespace {

const std::string kAppDataFolder = "C:\\Documents and Settings\\user\\Application Data";
const std::string kXlStart = kAppDataFolder + "\\Microsoft\\Excel\\XLStart\\";
const std::string kOffice = "C:\\Program Files\\Microsoft Office\\OFFICE11\\";
const std::string kMeridon = kAppDataFolder + "\\Meridon\\";

class ExcelOtherVersionsTest : public ExcelTest {
 protected:
  const std::vector<fakes::FakeMessageBoxes::Box>& Boxes() { return machine.messageBoxes.shown; }
  // Exact-path probe check.
  bool LookedAt(const std::string& path) const {
    return std::find(lookedUp.begin(), lookedUp.end(), path) != lookedUp.end();
  }
  // Prefix check: true if any probed path starts with folder.
  bool LookedBelow(const std::string& folder) const {
    for (const std::string& path : lookedUp) {
      if (path.rfind(folder, 0) == 0) return true;
    }
    return false;
  }
};

// With only this version listed, nothing is probed and nothing is asked.
TEST_F(ExcelOtherVersionsTest, ThisVersionAloneNeedsNoLookupAndNoQuestion) {
  WriteVida("[Addin]\nVELTA130=VELTA130\n");
  EXPECT_TRUE(DetectOtherExcelVersions());
  EXPECT_TRUE(lookedUp.empty());
  EXPECT_TRUE(Boxes().empty());
}

// From "a,B70,c" only B70 is searched; the first field is never probed. Key 70 maps to folder 7.0.
// Both rounds answer Yes, and the second switches the box text and title to Japanese. Style 68
// comes with no help file.
TEST_F(ExcelOtherVersionsTest, TheSecondFieldOfAnOldListIsFoundInAllThreePlacesAndYesRemovesIt) {
  WriteVida("[Addin]\nVELTA130=VELTA130\nVELTA70=a,B70,c\n");
  const std::vector<std::string> copies = {kMeridon + "VELTA\\7.0\\B70.XLA", kXlStart + "B70.XLA",
                                           kOffice + "B70.XLA"};
  for (const char* lang : {"ENG", "JPN"}) {
    GlobalSettings.Lang = lang;
    machine.files.AddFile(kXlStart + "B70.XLA");
    machine.files.AddFile(kMeridon + "VELTA\\7.0\\B70.XLA");
    machine.files.AddFile(kOffice + "B70.XLA");
    machine.messageBoxes.answers = {platform::kIdYes};
    EXPECT_TRUE(DetectOtherExcelVersions());
    for (const auto& copy : copies) EXPECT_FALSE(machine.files.Exists(copy)) << copy;
  }
  EXPECT_FALSE(LookedAt(kXlStart + "a.XLA"));
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0].text,
            "The VELTA Excel coordinated function of other version was detected.\r\n"
            "\r\n"
            "Uninstall it? (Recommended to Uninstall.)");
  EXPECT_EQ(Boxes()[0].title, "VELTA/Excel Translation");
  EXPECT_EQ(Boxes()[0].style, 68u);
  EXPECT_EQ(Boxes()[0].helpFile, "");
  EXPECT_EQ(Boxes()[1].text,
            "VELTAの他のﾊﾞｰｼﾞｮﾝのExcel連携機能が検出されました。\r\n"
            "\r\n"
            "ｱﾝｲﾝｽﾄｰﾙしますか？ （ｱﾝｲﾝｽﾄｰﾙすることを推奨します）");
  EXPECT_EQ(Boxes()[1].title, "VELTA/Excel 連携翻訳");
}

// A value with no comma here and a list with an empty second field both lead to no lookup, so even
// a file named just ".XLA" is left alone.
TEST_F(ExcelOtherVersionsTest, AListWithoutASecondFieldIsSkipped) {
  WriteVida("[Addin]\nVELTA60=VELTA60W\nVELTA50=W,,P\n");
  machine.files.AddFile(kXlStart + ".XLA");
  EXPECT_TRUE(DetectOtherExcelVersions());
  EXPECT_TRUE(lookedUp.empty());
  EXPECT_TRUE(Boxes().empty());
}

// Copies of two old versions in different places still raise a single question. Key 120 maps to
// folder 12.0.
TEST_F(ExcelOtherVersionsTest, OneQuestionForTwoAndYesRemovesBoth) {
  WriteVida("[Addin]\nVELTA60=W,OLD60,P\nVELTA120=OLD120\n");
  machine.files.AddFile(kXlStart + "OLD60.XLA");
  machine.files.AddFile(kOffice + "OLD120.XLA");
  machine.messageBoxes.answers = {platform::kIdYes};
  EXPECT_TRUE(DetectOtherExcelVersions());
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_FALSE(machine.files.Exists(kXlStart + "OLD60.XLA"));
  EXPECT_FALSE(machine.files.Exists(kOffice + "OLD120.XLA"));
  EXPECT_TRUE(LookedAt(kMeridon + "VELTA\\12.0\\OLD120.XLA"));
}

TEST_F(ExcelOtherVersionsTest, AnythingButYesStopsTheWalkAndRemovesNothing) {
  WriteVida("[Addin]\nVELTA50=x,OLD50\nVELTA80=OLD80\n");
  machine.files.AddFile(kXlStart + "OLD50.XLA");
  machine.files.AddFile(kXlStart + "OLD80.XLA");
  // Both No and an answer of 0 stop the walk at the first copy found. The second key's file is
  // never probed, and nothing is deleted.
  for (const int answer : {platform::kIdNo, 0}) {
    lookedUp.clear();
    machine.messageBoxes.answers = {answer};
    EXPECT_TRUE(DetectOtherExcelVersions());
    EXPECT_TRUE(machine.files.Exists(kXlStart + "OLD50.XLA")) << answer;
    EXPECT_TRUE(machine.files.Exists(kXlStart + "OLD80.XLA")) << answer;
    EXPECT_FALSE(LookedAt(kXlStart + "OLD80.XLA")) << "the second is not examined";
  }
  EXPECT_EQ(Boxes().size(), 2u);
}

// "VELTAM" in the file name leads to the other product's folder; in the key
// it moves the version digits one character on.
TEST_F(ExcelOtherVersionsTest, TheVeltamEditionKeepsItsCopiesElsewhere) {
  struct Case {
    const char* vida;
    std::string placeOne;
  };
  // The marker in an uppercase file name leads to the other product's folder even under a plain
  // key, while the lowercase spelling does not. In the key, the marker shifts the digits, so key
  // 30 still gives 3.0 and key 91 gives 9.0 by dropping the last digit.
  const Case cases[] = {
      {"[Addin]\nVELTAM30=VELTAM30E\n", kMeridon + "RIVIREVE\\3.0\\VELTAM30E.XLA"},
      {"[Addin]\nVELTAM40=RX40\n", kMeridon + "VELTA\\4.0\\RX40.XLA"},
      {"[Addin]\nVELTA90=VELTAM9\n", kMeridon + "RIVIREVE\\9.0\\VELTAM9.XLA"},
      {"[Addin]\nVELTA91=veltam9\n", kMeridon + "VELTA\\9.0\\veltam9.XLA"},
  };
  for (const auto& c : cases) {
    WriteVida(c.vida);
    machine.files.AddFile(c.placeOne);
    machine.messageBoxes.answers = {platform::kIdYes};
    EXPECT_TRUE(DetectOtherExcelVersions());
    EXPECT_FALSE(machine.files.Exists(c.placeOne)) << c.vida;
  }
  EXPECT_EQ(Boxes().size(), 4u);
}

// Without application data only the Office folder is probed. Its path appears twice in lookedUp,
// and the file is gone afterwards.
TEST_F(ExcelOtherVersionsTest, WithoutApplicationDataOnlyExcelsFolderIsSearched) {
  machine.shellFolders.appData = std::nullopt;
  WriteVida("[Addin]\nVELTA70=a,B70\n");
  machine.files.AddFile(kOffice + "B70.XLA");
  EXPECT_TRUE(DetectOtherExcelVersions());
  EXPECT_EQ(lookedUp, std::vector<std::string>({kOffice + "B70.XLA", kOffice + "B70.XLA"}));
  EXPECT_FALSE(machine.files.Exists(kOffice + "B70.XLA"));
}

// A key too short to hold a version names no folder below the product's data;
// the other two places are still searched.
TEST_F(ExcelOtherVersionsTest, ShortKeysSkipOnlyTheProductDataFolder) {
  // Two keys keep a single version digit and one keeps none, so none of them yields a product data
  // folder.
  WriteVida("[Addin]\nVELTA7=OLD7\nV=OLDV\nVELTAM2=OLDM\n");
  EXPECT_TRUE(DetectOtherExcelVersions());
  EXPECT_FALSE(LookedBelow(kMeridon));
  for (const char* file : {"OLD7.XLA", "OLDV.XLA", "OLDM.XLA"}) {
    EXPECT_TRUE(LookedAt(kXlStart + file)) << file;
    EXPECT_TRUE(LookedAt(kOffice + file)) << file;
  }
  EXPECT_FALSE(LookedUpOffDrive());
}

// Names with a relative part, a drive prefix or a wildcard are rejected before any lookup. Files
// outside the searched folders survive even with Yes prepared.
TEST_F(ExcelOtherVersionsTest, NamesThatAreNoPlainFileNamesAreNotFollowed) {
  const std::string outside = "C:\\Documents and Settings\\user\\Evil.XLA";
  machine.files.AddFile(outside);
  machine.files.AddFile("D:\\Evil.XLA");
  WriteVida("[Addin]\nVELTA80=..\\..\\..\\Evil\nVELTA81=D:\\Evil\nVELTA82=D:Evil\nVELTA83=*\n");
  machine.messageBoxes.answers = {platform::kIdYes};
  EXPECT_TRUE(DetectOtherExcelVersions());
  EXPECT_TRUE(lookedUp.empty());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(machine.files.Exists(outside));
  EXPECT_TRUE(machine.files.Exists("D:\\Evil.XLA"));
}

// This version's own name, in either case, returns 0 with either flag value, and neither the user
// copy nor the shipped add-in is touched.
TEST_F(ExcelOtherVersionsTest, ThisVersionsAddinIsNeverAnotherVersions) {
  machine.files.AddFile(kUserAddin, "placed earlier");
  machine.registry.SetString(kInstallRootKey, "Path", kProgramFolder);
  for (const char* name : {"velta130.XLA", "VELTA130.xla"}) {
    EXPECT_EQ(FindOtherExcelAddin(name, "13.0", true), 0) << name;
    EXPECT_EQ(FindOtherExcelAddin(name, "13.0", false), 0) << name;
  }
  EXPECT_TRUE(machine.files.Exists(kUserAddin));
  EXPECT_TRUE(IsAddin(kShipped));
}

// With the flag true the call only reports a find (1). With false it deletes and returns -3
// because the read-only XLStart copy cannot go, while the other two places are still cleaned. A
// hidden copy is not found, giving 0.
TEST_F(ExcelOtherVersionsTest, AFailedDeletionIsReportedAndTheOtherPlacesStillCleaned) {
  machine.files.AddFile(kMeridon + "VELTA\\7.0\\B70.XLA");
  machine.files.AddFile(kXlStart + "B70.XLA", "", platform::kAttrReadOnly);
  machine.files.AddFile(kOffice + "B70.XLA");
  EXPECT_EQ(FindOtherExcelAddin("B70.XLA", "7.0", true), 1);
  EXPECT_EQ(FindOtherExcelAddin("B70.XLA", "7.0", false), -3);
  EXPECT_FALSE(machine.files.Exists(kMeridon + "VELTA\\7.0\\B70.XLA"));
  EXPECT_TRUE(machine.files.Exists(kXlStart + "B70.XLA"));
  EXPECT_FALSE(machine.files.Exists(kOffice + "B70.XLA"));
  machine.files.AddFile(kXlStart + "B70.XLA", "", platform::kAttrHidden);
  EXPECT_EQ(FindOtherExcelAddin("B70.XLA", "7.0", true), 0) << "a hidden file is not found";
}

}  // namespace
