#include "wordproc/pelix_installer.h"

#include "machine_test.h"

namespace {

// The product's system folder holds the installer and is the current
// directory, as start-up leaves it.
class PelixInstallerTest : public MachineTest {
 protected:
  static constexpr const char* kInstaller =
      "C:\\Program Files\\Meridon\\VELTA\\System\\pinstall.exe";

  PelixInstallerTest() {
    machine.files.AddFolder(kSystemFolder);
    static_cast<void>(machine.files.SetCurrentDirectory(kSystemFolder));
  }
  bool Run(bool install) { return RunPelixInstaller(install, message); }

  std::string message = "untouched";
};

TEST_F(PelixInstallerTest, EachCaseHasItsCommandLineAndTheInstallerIsWaitedFor) {
  struct Case {
    bool install;
    bool removeAll;
    const char* commandLine;
  };
  const Case cases[] = {
      {true, false, "pinstall.exe -S"},
      {false, false, "pinstall.exe -S -u"},
      {false, true, "pinstall.exe -S -u -NC"},
  };
  machine.files.AddFile(kInstaller);
  for (const Case& c : cases) {
    machine.processes.started.clear();
    machine.processes.waits = 0;
    GlobalSettings.RemoveAllMode = c.removeAll;
    EXPECT_TRUE(Run(c.install));
    ASSERT_EQ(machine.processes.started.size(), 1u);
    EXPECT_EQ(machine.processes.started[0].program, kInstaller);
    EXPECT_EQ(machine.processes.started[0].commandLine, c.commandLine);
    EXPECT_EQ(machine.processes.waits, 1);
    EXPECT_TRUE(machine.processes.open.empty()) << "the process handle is closed";
  }
  EXPECT_EQ(message, "untouched");
}

// Where the system itself would look: beside this program, the current
// directory, the system's folders, PATH. A PATH entry that names no folder
// of its own (empty, relative) is passed over; quotes around one are not part of it.
TEST_F(PelixInstallerTest, TheInstallerIsFoundWhereTheSystemWouldLook) {
  struct Case {
    const char* name;
    std::vector<std::string> installers;
    std::vector<std::string> path;
    const char* started;  // "" = nothing
  };
  const std::string beside = std::string(kProgramFolder) + "\\pinstall.exe";
  const Case cases[] = {
      {"beside the program first", {kInstaller, beside}, {}, beside.c_str()},
      {"then the current directory",
       {"C:\\WINDOWS\\system32\\pinstall.exe", kInstaller},
       {},
       kInstaller},
      {"then the system folder",
       {"C:\\WINDOWS\\pinstall.exe", "C:\\WINDOWS\\system32\\pinstall.exe"},
       {},
       "C:\\WINDOWS\\system32\\pinstall.exe"},
      {"then the 16-bit system folder",
       {"C:\\WINDOWS\\System\\pinstall.exe"},
       {},
       "C:\\WINDOWS\\System\\pinstall.exe"},
      {"then PATH, in order",
       {"bin\\pinstall.exe", "C:\\PELIX Tools\\pinstall.exe", "D:\\Tools\\pinstall.exe"},
       {"", "bin", "C:", "\"C:\\PELIX Tools\"", "D:\\Tools\\"},
       "C:\\PELIX Tools\\pinstall.exe"},
      {"a hidden file is not the installer", {}, {"D:\\Tools"}, ""},
      {"nowhere", {}, {"", "bin"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fakes::FakeMachine fresh;
    platform::Install(&fresh.services);
    fresh.files.SetProgramFolder(kProgramFolder);
    fresh.files.AddFolder(kProgramFolder);
    fresh.files.AddFolder(kSystemFolder);
    static_cast<void>(fresh.files.SetCurrentDirectory(kSystemFolder));
    fresh.files.AddFile("D:\\Tools\\pinstall.exe", "", platform::kAttrHidden);
    for (const std::string& installer : c.installers) fresh.files.AddFile(installer);
    for (const std::string& entry : c.path) fresh.processes.searchFolders.push_back(entry);
    bool install = true;
    EXPECT_TRUE(RunPelixInstaller(install, message));
    if (*c.started) {
      ASSERT_EQ(fresh.processes.started.size(), 1u);
      EXPECT_EQ(fresh.processes.started[0].program, c.started);
      EXPECT_EQ(fresh.processes.started[0].commandLine, "pinstall.exe -S");
    } else {
      EXPECT_TRUE(fresh.processes.started.empty());
    }
    platform::Install(&machine.services);
  }
}

TEST_F(PelixInstallerTest, AnInstallerThatDoesNotStartIsNotWaitedForAndStillTrue) {
  machine.files.AddFile(kInstaller);
  machine.faults.Fail(fakes::Operation::ProcessesStart);
  EXPECT_TRUE(Run(false));
  EXPECT_EQ(machine.processes.started.size(), 1u);
  EXPECT_EQ(machine.processes.waits, 0);
  EXPECT_EQ(message, "untouched");
}

}  // namespace
