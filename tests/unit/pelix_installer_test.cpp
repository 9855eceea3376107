/*
 * Tests RunPelixInstaller: it looks for pinstall.exe in a fixed order of folders an administrator
 * controls, starts it with a command line chosen by the direction and RemoveAllMode, waits for it
 * and closes its handle. In these tests it returns true and leaves the message as it was, whether
 * the installer was found or started or not. The fixture makes the product's system folder both
 * App.ProductFolder and the current directory. The search test builds a fresh fake machine for
 * each case and installs its services, then puts the fixture's machine back. The last test runs
 * the whole program through Main and reads the log it writes.
 */
#include "wordproc/pelix_installer.h"

#include "machine_test.h"
#include "startup/main.h"
#include "startup/unattended_run.h"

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
    App.ProductFolder = kSystemFolder;
  }
  // The fixture's message starts as "untouched", and tests check that it still reads so
  // afterwards.
  bool Run(bool install) { return RunPelixInstaller(install, message); }

  std::string message = "untouched";
};

TEST_F(PelixInstallerTest, EachCaseHasItsCommandLineAndTheInstallerIsWaitedFor) {
  struct Case {
    bool install;
    bool removeAll;
    const char* commandLine;
  };
  // -S is always given; -u is added for a removal, and -NC for a removal in RemoveAllMode. An
  // installation in RemoveAllMode is not covered.
  const Case cases[] = {
      {true, false, "pinstall.exe -S"},
      {false, false, "pinstall.exe -S -u"},
      {false, true, "pinstall.exe -S -u -NC"},
  };
  machine.files.AddFile(kInstaller);
  for (const Case& c : cases) {
    // The start list and wait count are reset on each pass, so the size 1 and wait count 1 checks
    // hold for each run alone.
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

constexpr const char* kMachineEnvironment =
    "HKLM\\SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";

// Where the system itself would look, but only where an administrator alone
// may put a program: beside this program, the product's system folder, the
// system's folders, the word processor's own folder, the machine's search
// path with its variables taken from the machine alone. The current directory
// as such, the user's search path and the user's variables are never looked in.
TEST_F(PelixInstallerTest, TheInstallerIsFoundOnlyWhereAnAdministratorPutsPrograms) {
  struct Case {
    const char* name;
    std::vector<std::string> installers;
    // Stored as an expandable string, so %VAR% references in it are expanded from the machine's
    // own variables.
    const char* machinePath;  // the machine's "Path", expandable; nullptr: none
    const char* started;      // "" = nothing
  };
  const std::string beside = std::string(kProgramFolder) + "\\pinstall.exe";
  // Each case puts the installer in a folder earlier in the order and in one later, or only in
  // decoy places, and names the one that must be started.
  const Case cases[] = {
      {"beside the program first", {kInstaller, beside}, nullptr, beside.c_str()},
      {"then the product's system folder",
       {"C:\\WINDOWS\\system32\\pinstall.exe", kInstaller},
       nullptr,
       kInstaller},
      {"then the system folder",
       {"C:\\WINDOWS\\pinstall.exe", "C:\\WINDOWS\\system32\\pinstall.exe"},
       nullptr,
       "C:\\WINDOWS\\system32\\pinstall.exe"},
      {"then the 16-bit system folder",
       {"C:\\WINDOWS\\pinstall.exe", "C:\\WINDOWS\\System\\pinstall.exe"},
       nullptr,
       "C:\\WINDOWS\\System\\pinstall.exe"},
      {"then the Windows folder",
       {"C:\\PELIX\\Bin\\pinstall.exe", "C:\\WINDOWS\\pinstall.exe"},
       nullptr,
       "C:\\WINDOWS\\pinstall.exe"},
      {"then the word processor's own folder",
       {"D:\\Tools\\pinstall.exe", "C:\\PELIX\\Bin\\pinstall.exe"},
       "D:\\Tools",
       "C:\\PELIX\\Bin\\pinstall.exe"},
      {"then the machine's search path, in order",
       {"bin\\pinstall.exe", "C:\\PELIX Tools\\pinstall.exe", "D:\\Tools\\pinstall.exe"},
       ";bin;C:;\"C:\\PELIX Tools\";D:\\Tools\\",
       "C:\\PELIX Tools\\pinstall.exe"},
      {"its variables from the machine",
       {"C:\\WINDOWS\\Tools\\pinstall.exe", "E:\\PELIX\\Tools\\pinstall.exe"},
       "%TOOLS_ROOT%\\Tools;%SystemRoot%\\Tools",
       "E:\\PELIX\\Tools\\pinstall.exe"},
      {"and the Windows folder for SystemRoot",
       {"C:\\WINDOWS\\Tools\\pinstall.exe"},
       "%SystemRoot%\\Tools",
       "C:\\WINDOWS\\Tools\\pinstall.exe"},
      {"never a variable only the user has",
       {"D:\\User\\Tools\\pinstall.exe"},
       "%USER_TOOLS%\\Tools",
       ""},
      {"never the current directory as such, nor the user's search path",
       {"D:\\Work\\pinstall.exe", "D:\\User\\Tools\\pinstall.exe"},
       nullptr,
       ""},
      {"a hidden file is not the installer", {}, "D:\\Hidden", ""},
      {"nowhere", {}, "", ""},
  };
  // A fresh machine per case keeps one case's files and keys from leaking into the next. A case
  // that passes ends by reinstalling the fixture's machine.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fakes::FakeMachine fresh;
    platform::Install(&fresh.services);
    fresh.files.SetProgramFolder(kProgramFolder);
    fresh.files.AddFolder(kProgramFolder);
    fresh.files.AddFolder(kSystemFolder);
    fresh.files.AddFolder("D:\\Work");
    static_cast<void>(fresh.files.SetCurrentDirectory("D:\\Work"));
    App.ProductFolder = kSystemFolder;
    // PelixVersion chooses the APPPATH key below, whose default value gives the word processor's
    // own folder, C:\PELIX\Bin\.
    GlobalSettings.PelixVersion = "9.0";
    fresh.registry.SetString("HKLM\\Software\\Meridon\\PELIX\\9.0\\APPPATH", "",
                             "C:\\PELIX\\Bin\\");
    fresh.registry.SetString(kMachineEnvironment, "TOOLS_ROOT", "E:\\PELIX");
    // The user's Path, the process's USER_TOOLS and PATH, and the current directory D:\Work are
    // decoys; no case may start a file found only through them.
    fresh.registry.SetString("HKCU\\Environment", "Path", "D:\\User\\Tools",
                             platform::kRegExpandSz);
    fresh.processes.environment["USER_TOOLS"] = "D:\\User";
    fresh.processes.environment["PATH"] = "D:\\User\\Tools;D:\\Work";
    fresh.files.AddFile("D:\\Hidden\\pinstall.exe", "", platform::kAttrHidden);
    if (c.machinePath) {
      fresh.registry.SetString(kMachineEnvironment, "Path", c.machinePath, platform::kRegExpandSz);
    }
    for (const std::string& installer : c.installers) fresh.files.AddFile(installer);
    bool install = true;
    EXPECT_TRUE(RunPelixInstaller(install, message));
    // An empty expected path means nothing may be started.
    if (*c.started) {
      ASSERT_EQ(fresh.processes.started.size(), 1u);
      EXPECT_EQ(fresh.processes.started[0].program, c.started);
      EXPECT_EQ(fresh.processes.started[0].commandLine, "pinstall.exe -S");
    } else {
      EXPECT_TRUE(fresh.processes.started.empty());
    }
    // Every key opened during the search must be closed again, even when nothing is found.
    EXPECT_EQ(fresh.registry.OpenHandleCount(), 0u);
    platform::Install(&machine.services);
  }
}

// A plain (not expandable) search path is taken as written; one too long for
// the program's usual 260-byte reads is read whole.
TEST_F(PelixInstallerTest, TheMachinesSearchPathIsReadWholeAndAPlainOneAsWritten) {
  // The first entry is 303 bytes, longer than 260, so the second entry can be found only if the
  // whole value is read. That value is a plain string, so %SystemRoot% in it stays as written and
  // names a folder literally called %SystemRoot%.
  const std::string far = "E:\\" + std::string(300, 'x');
  machine.registry.SetString(kMachineEnvironment, "Path", far + ";E:\\%SystemRoot%");
  machine.files.AddFile("E:\\%SystemRoot%\\pinstall.exe");
  EXPECT_TRUE(Run(true));
  ASSERT_EQ(machine.processes.started.size(), 1u);
  EXPECT_EQ(machine.processes.started[0].program, "E:\\%SystemRoot%\\pinstall.exe");
}

TEST_F(PelixInstallerTest, AnInstallerThatDoesNotStartIsNotWaitedForAndStillTrue) {
  machine.files.AddFile(kInstaller);
  // The start fails, yet it is still recorded as one attempt; the wait is skipped, and the result
  // stays true.
  machine.faults.Fail(fakes::Operation::ProcessesStart);
  EXPECT_TRUE(Run(false));
  EXPECT_EQ(machine.processes.started.size(), 1u);
  EXPECT_EQ(machine.processes.waits, 0);
  EXPECT_EQ(message, "untouched");
}

// An administrator reading the log learns which installer ran, or that none was found.
TEST_F(PelixInstallerTest, TheLogTellsWhichInstallerWasStartedOrThatNoneWas) {
  InstallProduct();
  machine.files.AddFolder("C:\\Logs");
  // Each run starts a fresh unattended process with a quiet, logged command line and returns the
  // log's content. The first run has no installer; the second has one in the product's system
  // folder.
  const auto run = [&] {
    Restart();
    machine.processes.commandLine = "/quiet /log:C:\\Logs\\run.log -O";
    Main();
    EXPECT_EQ(FinishRun(), 0);
    return machine.files.Content("C:\\Logs\\run.log");
  };
  EXPECT_NE(run().find(" program not found: pinstall.exe is in none of the folders an "
                       "administrator controls\r\n"),
            std::string::npos);
  machine.files.AddFile(kInstaller);
  EXPECT_NE(run().find(std::string(" program started: ") + kInstaller +
                       " with the command line pinstall.exe -S\r\n"),
            std::string::npos);
}

}  // namespace
