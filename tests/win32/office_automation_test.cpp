// Office automation through the adapter, with the Office stand-in playing
// Word (and, for a refused start, Excel): the add-in list it keeps shows
// what the calls did.
#include <gtest/gtest.h>

#include "office_standin.h"

namespace {

using win32_tests::Failure;

class OfficeAutomationTest : public win32_tests::OfficeStandInTest {};

TEST_F(OfficeAutomationTest, WordAddsWalksAndDeletesItsAddIns) {
  const std::string other = "C:\\Office\\Startup\\Other.dot";
  win32_tests::WriteBytes(scratch_ / "word-addins.txt", "0 " + other + "\r\n");
  const std::string velta = NewAddIn("VELTA130.dot");
  auto word = Start("Word.Application");
  ASSERT_TRUE(word);
  platform::SysError error;

  const auto added = word->AddAddIn(velta, true, error);
  ASSERT_TRUE(added) << error.text;
  EXPECT_EQ(AddInFile("word-addins.txt"), "0 " + other + "\r\n1 " + velta + "\r\n");
  EXPECT_EQ(word->AddInCount(error), 2);
  EXPECT_EQ(word->AddInName(1, error), "Other.dot");
  EXPECT_EQ(word->AddInName(2, error), "VELTA130.dot");
  EXPECT_EQ(Failure(added->SetInstalled(false)), "") << "the object Add gave back";
  EXPECT_EQ(AddInFile("word-addins.txt"), "0 " + other + "\r\n0 " + velta + "\r\n");

  EXPECT_EQ(Failure(word->DeleteAddIn(2)), "");
  EXPECT_EQ(AddInFile("word-addins.txt"), "0 " + other + "\r\n");
  EXPECT_EQ(word->AddInCount(error), 1);
  EXPECT_EQ(Failure(word->Quit()), "");
}

TEST_F(OfficeAutomationTest, WordErrorsComeBackWithTheirCodeAndDescription) {
  auto word = Start("Word.Application");
  ASSERT_TRUE(word);
  platform::SysError error;
  EXPECT_FALSE(word->AddAddIn(scratch_ / "Missing.dot", true, error));
  EXPECT_EQ(error.code, 0x800A1436u) << "Word's 5174, file not found";
  EXPECT_NE(error.text.find("Missing.dot"), std::string::npos) << error.text;
  EXPECT_EQ(AddInFile("word-addins.txt"), "") << "nothing listed";

  error = {};
  EXPECT_FALSE(word->AddInName(1, error)) << "an empty list";
  EXPECT_EQ(error.code, 0x800A1735u) << "Word's 5941, no such member";
  EXPECT_FALSE(error.text.empty());
  EXPECT_EQ(Failure(word->Quit()), "");
}

// As a registered Office that does not start: its server fails to run, or
// the user may not launch it; never a class that is not there.
TEST_F(OfficeAutomationTest, ApplicationThatRefusesToStartGivesTheErrorOfAServerThatDidNotRun) {
  const struct {
    const char* progId;
    const wchar_t* setting;
    DWORD refusal;
    HRESULT code;
  } cases[] = {
      {"Word.Application", L"RefuseWord", 1, CO_E_SERVER_EXEC_FAILURE},
      {"Excel.Application", L"RefuseExcel", 1, CO_E_SERVER_EXEC_FAILURE},
      {"Excel.Application", L"RefuseExcel", static_cast<DWORD>(E_ACCESSDENIED), E_ACCESSDENIED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.progId) + " " + std::to_string(c.refusal));
    Refuse(c.setting, c.refusal);
    platform::SysError error;
    EXPECT_EQ(automation_.Start(c.progId, error), nullptr);
    EXPECT_EQ(error.code, static_cast<std::uint32_t>(c.code));
    // Wine has no text for CO_E_SERVER_EXEC_FAILURE ("Server execution failed").
    if (c.code != CO_E_SERVER_EXEC_FAILURE) {
      EXPECT_FALSE(error.text.empty());
    }
  }
  EXPECT_EQ(AddInFile("excel-addins.txt"), "") << "an Excel that did not start wrote nothing";
}

}  // namespace
