/*
 * Checks start-up through Main. Main reads the product's system folder from the registry and makes
 * it the current directory, then reads Lang, InstType and the toolbar name from the Vida settings.
 * It then asks the component library once for each component flag. Any failing step ends in a
 * single error box. The fixture's command line U makes a silent run, so no dialog window is made
 * unless a test changes the line. Loops call Restart before each case.
 */
#include "coordination/components.h"
#include "core/product_type.h"
#include "machine_test.h"
#include "startup/main.h"

namespace {

// First line of every start error box; the failure's number and text follow it directly.
constexpr const char* kEnglishError =
    "An error occurred during the setup of Application Translation.\r\n";
constexpr const char* kJapaneseError = "連携翻訳のｾｯﾄｱｯﾌﾟでｴﾗｰが発生しました。\r\n";

class StartupTest : public MachineTest {
 protected:
  // A silent removal that names nothing: start-up is all that runs.
  StartupTest() { machine.processes.commandLine = "U"; }

  // Six component flags, one for each component setting, all answered as installed.
  void InstallAll() {
    InstallProduct();
    machine.components.Install({0x800000, 0x1000000, 0x2000000, 0x4000000, 0x8000000, 0x10000000});
  }
  // The one box a failed start shows.
  const fakes::FakeMessageBoxes::Box& OnlyBox() {
    EXPECT_EQ(machine.messageBoxes.shown.size(), 1u);
    // A static empty box keeps the returned reference valid when nothing was shown; the count
    // check above has already failed in that case.
    static const fakes::FakeMessageBoxes::Box none{};
    return machine.messageBoxes.shown.empty() ? none : machine.messageBoxes.shown.front();
  }
};

TEST_F(StartupTest, AnInstalledProductStartsQuietlyAndFillsTheSettings) {
  InstallAll();
  // ToolBar=Bar13 names the key under [ToolBar] whose value becomes ToolBarName.
  WriteVida("[Vida]\nLang=JPN\nInstType=1\nToolBar=Bar13\n[ToolBar]\nBar13=VELTA ツールバー\n");
  Main();
  EXPECT_TRUE(machine.messageBoxes.shown.empty());
  EXPECT_EQ(GlobalSettings.Lang, "JPN");
  EXPECT_EQ(GlobalSettings.InstType, 1);
  EXPECT_EQ(GlobalSettings.ToolBarName, "VELTA ツールバー");
  EXPECT_EQ(App.Title, "連携翻訳のｾｯﾄｱｯﾌﾟ");
  EXPECT_EQ(App.HelpFile, std::string(kSystemFolder) + "\\velta13.chm>main");
  EXPECT_EQ(machine.files.CurrentDirectory(), kSystemFolder);
  EXPECT_TRUE(GlobalSettings.WordComponent && GlobalSettings.ExcelComponent &&
              GlobalSettings.PowerPointComponent && GlobalSettings.AcrobatComponent &&
              GlobalSettings.ReaderComponent && GlobalSettings.PelixComponent);
  EXPECT_FALSE(machine.formHost.created) << "a silent run makes no window";
}

// Lang is kept as read, but only JPN switches the title to Japanese; a missing key or an empty
// file leaves Lang empty.
TEST_F(StartupTest, OnlyTheExactCodeJpnSelectsJapanese) {
  struct Case {
    const char* vida;
    const char* lang;
    const char* title;
  };
  const Case cases[] = {
      {"[Vida]\nLang=JPN\n", "JPN", "連携翻訳のｾｯﾄｱｯﾌﾟ"},
      {"[Vida]\nLang=jpn\n", "jpn", "Setup Application Translation"},
      {"[Vida]\nLang=ENG\n", "ENG", "Setup Application Translation"},
      {"[Vida]\nInstType=0\n", "", "Setup Application Translation"},
      {"", "", "Setup Application Translation"},
  };
  for (const auto& c : cases) {
    Restart();
    InstallAll();
    WriteVida(c.vida);
    Main();
    EXPECT_EQ(GlobalSettings.Lang, c.lang) << c.vida;
    EXPECT_EQ(App.Title, c.title) << c.vida;
  }
}

TEST_F(StartupTest, SystemFolderWithOrWithoutTrailingBackslash) {
  for (const std::string dir : {"C:\\Product\\", "C:\\Product"}) {
    machine.files.AddFolder("C:\\Product");
    machine.files.AddFolder("D:\\Elsewhere");
    Restart();
    // The current drive is D before start, so C:\Product ending up current shows Main changes
    // drive as well as folder; the trailing backslash is dropped from every derived path.
    machine.files.SetCurrentDrive('D');
    machine.registry.SetString(kSystemInfo, "SYSTEM DIR", dir);
    Main();
    EXPECT_EQ(machine.files.CurrentDirectory(), "C:\\Product") << dir;
    EXPECT_EQ(App.HelpFile, "C:\\Product\\velta13.chm>main") << dir;
    EXPECT_EQ(App.ProductFolder, "C:\\Product") << dir;
  }
}

TEST_F(StartupTest, InstTypeConvertsAsTheClassicRuntimeDoes) {
  struct Case {
    const char* value;
    std::int16_t instType;
  };
  // Values convert as a classic runtime integer: surrounding spaces are ignored, halves round to
  // even (1.5 and 2.5 both give 2), &H and &O read hex and octal, and &HFFFF wraps to -1 as a
  // sixteen-bit value.
  const Case cases[] = {{"1", 1},           {"0", 0},     {" 7 ", 7},     {"1.5", 2},
                        {"2.5", 2},         {"", 0},      {"-1", -1},     {"32767", 32767},
                        {"-32768", -32768}, {"&H10", 16}, {"&HFFFF", -1}, {"&O17", 15}};
  for (const auto& c : cases) {
    Restart();
    InstallAll();
    WriteVida(std::string("[Vida]\nInstType=") + c.value + "\n");
    Main();
    EXPECT_TRUE(machine.messageBoxes.shown.empty()) << c.value;
    EXPECT_EQ(GlobalSettings.InstType, c.instType) << c.value;
  }
  // Run again without Restart: an absent key gives 0.
  WriteVida("[Vida]\n");
  Main();
  EXPECT_EQ(GlobalSettings.InstType, 0) << "absent";
}

TEST_F(StartupTest, InstTypeThatIsNoSixteenBitNumberEndsInTheErrorBox) {
  struct Case {
    const char* value;
    const char* failure;
  };
  // Text that is no number gives 13 Type mismatch and a number beyond sixteen bits gives 6
  // Overflow; &H10000 overflows while &HFFFF above converts.
  const Case cases[] = {
      {"abc", "13 Type mismatch"},  {"70000", "6 Overflow"},     {"-40000", "6 Overflow"},
      {"32768", "6 Overflow"},      {"1x", "13 Type mismatch"},  {"&H0x10", "13 Type mismatch"},
      {"&H-1", "13 Type mismatch"}, {"&O8", "13 Type mismatch"}, {"&H10000", "6 Overflow"}};
  for (const auto& c : cases) {
    for (const bool japanese : {false, true}) {
      Restart();
      InstallAll();
      WriteVida(std::string("[Vida]\n") + (japanese ? "Lang=JPN\n" : "") + "InstType=" + c.value +
                "\n");
      Main();
      const auto& box = OnlyBox();
      EXPECT_EQ(box.text, std::string(japanese ? kJapaneseError : kEnglishError) + c.failure);
      EXPECT_EQ(box.title, japanese ? "連携翻訳のｾｯﾄｱｯﾌﾟ" : "Setup Application Translation");
      EXPECT_EQ(box.style, 48u);
      // A failed start leaves no dialog loaded and no mutex held.
      EXPECT_FALSE(FrmSetupLoaded());
      EXPECT_FALSE(machine.windowing.MutexExists("Velta130.SetupAppTrans"));
    }
  }
}

TEST_F(StartupTest, AMissingProductEndsInTheErrorBoxAndWritesNothing) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* failure;
  };
  // Each case fails before any component is asked: no tree, an empty value, a DWORD, or a missing
  // folder give 76 Path not found, while a drive that does not exist gives 68 Device unavailable.
  const Case cases[] = {
      {"no product tree", [] {}, "76 Path not found"},
      {"empty SYSTEM DIR", [&] { machine.registry.SetString(kSystemInfo, "SYSTEM DIR", ""); },
       "76 Path not found"},
      {"SYSTEM DIR of another type",
       [&] { machine.registry.SetDword(kSystemInfo, "SYSTEM DIR", 1); }, "76 Path not found"},
      {"missing folder", [&] { machine.registry.SetString(kSystemInfo, "SYSTEM DIR", "C:\\Gone"); },
       "76 Path not found"},
      {"missing drive", [&] { machine.registry.SetString(kSystemInfo, "SYSTEM DIR", "Q:\\VELTA"); },
       "68 Device unavailable"},
  };
  for (const auto& c : cases) {
    Restart();
    machine.registry.Clear();
    WriteVida("[Vida]\nLang=ENG\n");
    c.arrange();
    Main();
    EXPECT_EQ(OnlyBox().text, std::string(kEnglishError) + c.failure) << c.name;
    EXPECT_TRUE(machine.components.calls.empty()) << c.name;
    EXPECT_EQ(machine.files.CurrentDirectory(), "C:\\") << c.name;
    // Start-up may open registry keys only for reading, in every case; the mask picks out the
    // access bits this check treats as writing.
    for (const auto& opening : machine.registry.openings) {
      EXPECT_EQ(opening.access & 0x6u, 0u) << c.name << ": opened for writing " << opening.path;
    }
  }
}

TEST_F(StartupTest, ToolBarNameComesFromTheKeyThatVidaNames) {
  struct Case {
    const char* vida;
    const char* name;
  };
  // ToolBar names a key, and a name is found only when [ToolBar] holds that very key; otherwise
  // ToolBarName stays empty.
  const Case cases[] = {
      {"[Vida]\nToolBar=T1\n[ToolBar]\nT1=Translation Bar\n", "Translation Bar"},
      {"[Vida]\nToolBar=T2\n[ToolBar]\nT1=Translation Bar\n", ""},
      {"[Vida]\n[ToolBar]\nT1=Translation Bar\n", ""},
      {"[Vida]\nToolBar=T1\n", ""},
  };
  for (const auto& c : cases) {
    Restart();
    InstallAll();
    WriteVida(c.vida);
    Main();
    EXPECT_EQ(GlobalSettings.ToolBarName, c.name) << c.vida;
  }
}

TEST_F(StartupTest, ComponentsCountOnlyWhenTheLibraryAnswersTheirFlag) {
  InstallProduct();
  // A component counts only when the library answers with its own flag: -1, 0, another component's
  // flag, or no answer at all for the last flag each leave it off.
  machine.components.answers = {{0x800000, 0x800000},
                                {0x1000000, -1},
                                {0x2000000, 0x800000},
                                {0x4000000, 0x4000000},
                                {0x8000000, 0}};
  Main();
  EXPECT_TRUE(GlobalSettings.WordComponent);
  EXPECT_FALSE(GlobalSettings.ExcelComponent);
  EXPECT_FALSE(GlobalSettings.PowerPointComponent);
  EXPECT_TRUE(GlobalSettings.AcrobatComponent);
  EXPECT_FALSE(GlobalSettings.ReaderComponent);
  EXPECT_FALSE(GlobalSettings.PelixComponent);
  // All six flags are asked in this order, each with product VELTA and version V13.0, even after
  // some answers are negative.
  ASSERT_EQ(machine.components.calls.size(), 6u);
  const long flags[] = {0x800000, 0x1000000, 0x2000000, 0x4000000, 0x8000000, 0x10000000};
  for (int i = 0; i < 6; ++i) {
    const auto& call = machine.components.calls[i];
    EXPECT_EQ(call.flag, flags[i]);
    EXPECT_EQ(call.product, "VELTA");
    EXPECT_EQ(call.version, "V13.0");
  }
}

// The library is loaded by its full path from the first folder that holds
// it: the program's, the product's system folder, the system folder; one
// anywhere else (the current directory, the search path) is never found.
TEST_F(StartupTest, TheComponentLibraryIsTakenFromTheTrustedFoldersInTurn) {
  const std::string system = "C:\\WINDOWS\\system32";
  struct Case {
    std::vector<std::string> heldIn;
    std::string loadedFrom;  // "": not found, and the start fails
  };
  // The first folder that holds the library is used, in the order program folder, product system
  // folder, system folder; copies in C:\WINDOWS or D:\Work are ignored.
  const Case cases[] = {
      {{system, kSystemFolder, kProgramFolder}, kProgramFolder},
      {{system, kSystemFolder}, kSystemFolder},
      {{system}, system},
      {{"C:\\WINDOWS", "D:\\Work"}, ""},
  };
  for (const Case& c : cases) {
    Restart();
    InstallAll();
    machine.processes.systemFolders.system = system;
    machine.components.heldIn = c.heldIn;
    machine.components.calls.clear();
    Main();
    // Calls are recorded even when no library is found, with loadedFrom left empty.
    ASSERT_FALSE(machine.components.calls.empty());
    for (const auto& call : machine.components.calls) {
      EXPECT_EQ(call.loadedFrom, c.loadedFrom) << c.heldIn.front();
    }
    if (c.loadedFrom.empty()) {
      EXPECT_EQ(OnlyBox().text, std::string(kEnglishError) + "53 File not found: vozazozi.dll");
    } else {
      EXPECT_TRUE(GlobalSettings.WordComponent) << c.loadedFrom;
    }
  }
}

TEST_F(StartupTest, AnUnusableComponentLibraryIsNamedInTheErrorBox) {
  using Status = platform::ComponentAnswer::Status;
  struct Case {
    Status status;
    const char* failure;
  };
  // Each load failure maps to its own error number and names the library, and a missing function
  // names the entry point as well.
  const Case cases[] = {
      {Status::LibraryNotFound, "53 File not found: vozazozi.dll"},
      {Status::LibraryNotLoaded, "48 Error in loading DLL: vozazozi.dll"},
      {Status::FunctionMissing,
       "453 Can't find DLL entry point InstalledApplicationVB in vozazozi.dll"},
  };
  for (const auto& c : cases) {
    Restart();
    InstallProduct();
    machine.components.status = c.status;
    Main();
    EXPECT_EQ(OnlyBox().text, std::string(kEnglishError) + c.failure);
    EXPECT_FALSE(machine.windowing.MutexExists("Velta130.SetupAppTrans"));
  }
}

TEST_F(StartupTest, AcrobatProductTypeNeedsItsBitInANumber) {
  struct Case {
    std::function<void()> arrange;
    bool acrobat;
  };
  // Only a DWORD with bit 0x4000000 set counts; the same number stored as a string, a value
  // without the bit, or no value at all gives false.
  const Case cases[] = {
      {[&] { machine.registry.SetDword(kSystemInfo, "PRODUCT TYPE", 0x4000000); }, true},
      {[&] { machine.registry.SetDword(kSystemInfo, "PRODUCT TYPE", 0x7FFFFFFF); }, true},
      {[&] { machine.registry.SetDword(kSystemInfo, "PRODUCT TYPE", 0x3FFFFFF); }, false},
      {[&] { machine.registry.SetString(kSystemInfo, "PRODUCT TYPE", "67108864"); }, false},
      {[] {}, false},
  };
  for (const auto& c : cases) {
    machine.registry.Clear();
    c.arrange();
    EXPECT_EQ(IsAcrobatProductType(), c.acrobat);
  }
}

}  // namespace

namespace {

// The window is made only when the dialog is wanted: a window that cannot
// be made ends that run in the error box, and a silent run never notices.
TEST_F(StartupTest, ADialogWindowThatCannotBeMadeEndsInTheErrorBox) {
  // An empty command line wants the dialog, so a failed window ends in 7 Out of memory; the silent
  // U run never makes the window and shows nothing.
  for (const char* line : {"", "U"}) {
    Restart();
    InstallAll();
    machine.processes.commandLine = line;
    machine.faults.Fail(fakes::Operation::FormHostCreate);
    Main();
    if (*line == '\0') {
      ASSERT_EQ(machine.messageBoxes.shown.size(), 1u);
      EXPECT_EQ(machine.messageBoxes.shown[0].text, std::string(kEnglishError) + "7 Out of memory");
    } else {
      EXPECT_TRUE(machine.messageBoxes.shown.empty()) << line;
    }
    EXPECT_FALSE(FrmSetupLoaded()) << line;
    EXPECT_FALSE(machine.windowing.MutexExists("Velta130.SetupAppTrans")) << line;
  }
}

}  // namespace
