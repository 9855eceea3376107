// The component query with the stand-in library: found only by full path in
// the folders it is given, in turn, never in the current directory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/win32.h"
#include "platform/win32/win32_components.h"
#include "test_support.h"

namespace {

using Status = platform::ComponentAnswer::Status;
using win32::ToUtf16;
using win32_tests::HostPath;
using win32_tests::ScratchFolder;

// Each flag is a separate bit. SetUp records kWord | kExcel as installed, so kPowerPoint is the
// one bit the library is expected to answer 0 for.
constexpr long kWord = 0x800000;
constexpr long kExcel = 0x1000000;
constexpr long kPowerPoint = 0x2000000;
// Before each test SetUp writes the "Installed" DWORD under this HKEY_LOCAL_MACHINE key. TearDown
// deletes only that value and leaves the key in place.
constexpr wchar_t kStandInKey[] = L"SOFTWARE\\LinkPrepStandIns\\Components";

const std::string kStandIn = HostPath(LINKPREP_STANDIN_LIBRARY);
// The folder holding the library that lacks the function: its path up to the last backslash. Ask
// can then be pointed at it as a product folder.
const std::string kNoFunctionFolder = [] {
  const std::string path = HostPath(LINKPREP_NOFUNC_LIBRARY);
  return path.substr(0, path.rfind('\\'));
}();

// Every copy gets the one file name vozazozi.dll. Passing FALSE lets CopyFileW overwrite an
// earlier copy, and its nonzero result converts to true.
bool CopyInto(const std::string& file, const std::string& folder) {
  return CopyFileW(ToUtf16(file).c_str(), ToUtf16(folder + "\\vozazozi.dll").c_str(), FALSE);
}

class ComponentQueryTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kStandInKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, key_.Put(), nullptr),
              ERROR_SUCCESS);
    const DWORD installed = kWord | kExcel;
    RegSetValueExW(key_.Get(), L"Installed", 0, REG_DWORD,
                   reinterpret_cast<const BYTE*>(&installed), sizeof installed);
    // A copy left beside the test program by an earlier run would be found first and would answer
    // every test. It is therefore removed before each test as well as after.
    DeleteFileW(ProgramFolderCopy().c_str());
    // Copying only means something if the source library exists; its path is printed when it does
    // not.
    ASSERT_NE(GetFileAttributesW(ToUtf16(kStandIn).c_str()), INVALID_FILE_ATTRIBUTES) << kStandIn;
  }
  void TearDown() override {
    RegDeleteValueW(key_.Get(), L"Installed");
    DeleteFileW(ProgramFolderCopy().c_str());
  }

  // The copy that ProgramFolderComesBeforeTheProductFolder places beside the test executable, and
  // that SetUp and TearDown delete.
  static std::wstring ProgramFolderCopy() {
    return ToUtf16(win32_tests::TestProgramFolder() + "\\vozazozi.dll");
  }

  // Looked for beside the program, then in folder.
  platform::ComponentAnswer Ask(long flag, const std::string& folder,
                                const std::string& version = "V13.0") {
    // The program folder is listed first, so a copy there wins over folder. The version defaults
    // to "V13.0", the version the cases below get their answers for.
    return query_.InstalledApplication(flag, "VELTA", version,
                                       {win32_tests::TestProgramFolder(), folder});
  }

  win32::UniqueKey key_;
  win32::Win32ComponentQuery query_;
};

TEST_F(ComponentQueryTest, LibraryInTheProductFolderAnswers) {
  ScratchFolder product;
  ASSERT_TRUE(CopyInto(kStandIn, product.Path()));
  struct Case {
    long flag;
    std::string version;
    long answer;
  };
  // kWord and kExcel with V13.0 come back as their own bit, matching Installed = kWord | kExcel.
  // kPowerPoint is not in that value, and V12.0 is not the answered version. Both are still
  // Answered, with 0 rather than an error status.
  const Case cases[] = {
      {kWord, "V13.0", kWord},
      {kExcel, "V13.0", kExcel},
      {kPowerPoint, "V13.0", 0},
      {kWord, "V12.0", 0},
  };
  for (const Case& c : cases) {
    // std::hex makes the trace show a flag as 800000, the way the constants are written.
    SCOPED_TRACE(testing::Message() << std::hex << c.flag << " " << c.version);
    const auto answer = Ask(c.flag, product.Path(), c.version);
    EXPECT_EQ(answer.status, Status::Answered);
    EXPECT_EQ(answer.value, c.answer);
  }
}

// A run asks about every component with one load of the library, and lets
// it go when it ends: nothing is kept for the next run.
TEST_F(ComponentQueryTest, TheLibraryStaysLoadedForTheRunOnly) {
  ScratchFolder product;
  ASSERT_TRUE(CopyInto(kStandIn, product.Path()));
  // The full path of the copy. GetModuleHandleW finds a module only while it is loaded in this
  // process.
  const std::wstring library = ToUtf16(product / "vozazozi.dll");
  {
    win32::Win32ComponentQuery run;
    EXPECT_EQ(run.InstalledApplication(kWord, "VELTA", "V13.0", {product.Path()}).value, kWord);
    // After the first question the library is still loaded, so the handle lookup by full path
    // finds it.
    const HMODULE loaded = GetModuleHandleW(library.c_str());
    EXPECT_NE(loaded, nullptr);
    EXPECT_EQ(run.InstalledApplication(kExcel, "VELTA", "V13.0", {product.Path()}).value, kExcel);
    // The second question uses the same loaded module: the handle is unchanged.
    EXPECT_EQ(GetModuleHandleW(library.c_str()), loaded);
  }
  // Destroying run at the closing brace unloads the library, so the lookup now returns null.
  EXPECT_EQ(GetModuleHandleW(library.c_str()), nullptr);
}

TEST_F(ComponentQueryTest, ProgramFolderComesBeforeTheProductFolder) {
  // Asked alone, kNoFunctionFolder gives FunctionMissing (see UnusableLibrariesAreTold). An
  // Answered kWord therefore shows that the copy in the program folder was taken first.
  ASSERT_TRUE(CopyInto(kStandIn, win32_tests::TestProgramFolder()));
  const auto answer = Ask(kWord, kNoFunctionFolder);
  EXPECT_EQ(answer.status, Status::Answered);
  EXPECT_EQ(answer.value, kWord);
}

// The folders are looked in in turn, each only when it is a full path: an
// empty or relative one would be taken from the current directory.
TEST_F(ComponentQueryTest, TheFoldersAreLookedInInTurnByFullPathOnly) {
  ScratchFolder planted;
  ScratchFolder empty;
  ScratchFolder system;
  ASSERT_TRUE(CopyInto(kStandIn, planted.Path()));
  ASSERT_TRUE(CopyInto(kStandIn, system.Path()));
  // The last path component of planted, usable as a name relative to its parent.
  const std::string plantedName = planted.Path().substr(planted.Path().rfind('\\') + 1);
  wchar_t previous[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, previous);
  const std::string parent = planted.Path().substr(0, planted.Path().rfind('\\'));
  // With the parent as current directory, plantedName, "." and the others would all reach the copy
  // if they were taken relative to it.
  ASSERT_TRUE(SetCurrentDirectoryW(ToUtf16(parent).c_str()));

  // "" and "." name the current directory, plantedName is relative to it, and "\\"+plantedName has
  // no drive. None is a full path, so each is skipped and the answer is LibraryNotFound.
  const std::vector<std::string> relative{"", ".", plantedName, "\\" + plantedName};
  EXPECT_EQ(query_.InstalledApplication(kWord, "VELTA", "V13.0", relative).status,
            Status::LibraryNotFound);
  // The two relative entries are skipped and empty holds no library, so the copy in system, the
  // last folder, is the one that answers.
  const auto answer = query_.InstalledApplication(kWord, "VELTA", "V13.0",
                                                  {"", plantedName, empty.Path(), system.Path()});
  EXPECT_EQ(answer.status, Status::Answered);
  EXPECT_EQ(answer.value, kWord);
  // Only the copy in system is loaded; the planted copy that a relative lookup would have reached
  // is not.
  EXPECT_NE(GetModuleHandleW(ToUtf16(system / "vozazozi.dll").c_str()), nullptr);
  EXPECT_EQ(GetModuleHandleW(ToUtf16(planted / "vozazozi.dll").c_str()), nullptr);
  SetCurrentDirectoryW(previous);
}

TEST_F(ComponentQueryTest, CurrentDirectoryIsNeverSearched) {
  ScratchFolder planted;
  ScratchFolder emptyProduct;
  ASSERT_TRUE(CopyInto(kStandIn, planted.Path()));
  wchar_t previous[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, previous);
  ASSERT_TRUE(SetCurrentDirectoryW(ToUtf16(planted.Path()).c_str()));

  // The current directory holds a copy, yet neither an empty folder nor an empty product folder
  // finds it. The program folder copy was removed in SetUp, so nothing is found.
  EXPECT_EQ(Ask(kWord, "").status, Status::LibraryNotFound);
  EXPECT_EQ(Ask(kWord, emptyProduct.Path()).status, Status::LibraryNotFound);
  SetCurrentDirectoryW(previous);
}

TEST_F(ComponentQueryTest, UnusableLibrariesAreTold) {
  ScratchFolder notALibrary;
  // A file with the right name whose bytes are plain text is found, but it fails to load. That is
  // told apart as LibraryNotLoaded.
  win32_tests::WriteBytes(notALibrary / "vozazozi.dll", "this is no library");
  EXPECT_EQ(Ask(kWord, notALibrary.Path()).status, Status::LibraryNotLoaded);
  // The library in kNoFunctionFolder loads but lacks the function the query looks up.
  EXPECT_EQ(Ask(kWord, kNoFunctionFolder).status, Status::FunctionMissing);
}

TEST_F(ComponentQueryTest, FolderNamedLikeTheLibraryIsNotIt) {
  ScratchFolder product;
  // A directory carrying the library's name is not taken as the library. The result is
  // LibraryNotFound, not a load failure.
  ASSERT_TRUE(CreateDirectoryW(ToUtf16(product / "vozazozi.dll").c_str(), nullptr));
  EXPECT_EQ(Ask(kWord, product.Path()).status, Status::LibraryNotFound);
}

}  // namespace
