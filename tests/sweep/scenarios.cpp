#include "scenarios.h"

#include "coordination/remove_all.h"
#include "excel/excel_setup.h"
#include "excel_test.h"
#include "machine_state.h"
#include "office/remove_everywhere.h"
#include "plugin_test.h"
#include "powerpoint/powerpoint_setup.h"
#include "powerpoint_test.h"
#include "startup/main.h"
#include "startup/unattended_run.h"
#include "word/word_setup.h"
#include "word_test.h"
#include "wordproc/pelix_installer.h"

namespace sweep {

namespace {

// An older version of the product listed in Vida.ini, whose add-ins lie on the machine.
constexpr const char* kVidaWithOlderVersion = "[Addin]\nVELTA120=V120W,V120X,V120P\n";
constexpr const char* kOffice = "C:\\Program Files\\Microsoft Office\\OFFICE11\\";
constexpr const char* kPelixInstaller = "C:\\Program Files\\Meridon\\VELTA\\System\\pinstall.exe";

Outcome SetupOutcome(std::int16_t code, const std::string& message) {
  return {code == 0, code != 0 && !message.empty(),
          "returned " + std::to_string(code) + " \"" + message + "\""};
}

Outcome PluginOutcome(bool done, const std::string& message) {
  return {done, !done && !message.empty(),
          std::string(done ? "true" : "false") + " \"" + message + "\""};
}

// An Office application's coordination set up, or taken away after it was
// set up, on that application's fixture with an older version listed in Vida.ini.
template <typename Fixture>
class OfficeScenario : public Fixture, public Scenario {
 public:
  fakes::FakeMachine& Machine() override { return this->machine; }
  Outcome Run() override {
    bool install = install_;
    std::string message;
    const std::int16_t code = setup_(install, message);
    return SetupOutcome(code, message);
  }
  void TestBody() override {}

 protected:
  OfficeScenario(OfficeSetup setup, bool install) : setup_(setup), install_(install) {
    this->InstallProduct();
    this->WriteVida(kVidaWithOlderVersion);
  }
  // Once the application's own fixture is in: the mode, and for a removal the set-up first.
  void Arrange(bool commandLine) {
    if (commandLine) this->Unattended();
    if (install_) return;
    bool setUp = true;
    std::string message;
    static_cast<void>(setup_(setUp, message));
  }

 private:
  OfficeSetup setup_;
  bool install_;
};

class WordScenario : public OfficeScenario<WordTest> {
 public:
  WordScenario(bool install, bool commandLine) : OfficeScenario(WordSetup, install) {
    GlobalSettings.WordComponent = true;
    machine.files.AddFolder(kUserStartup);
    machine.files.AddFile(std::string(kUserStartup) + "\\V120W.DOT", "version 12");
    Arrange(commandLine);
  }
};

class ExcelScenario : public OfficeScenario<ExcelTest> {
 public:
  ExcelScenario(bool install, bool commandLine) : OfficeScenario(ExcelSetup, install) {
    GlobalSettings.ExcelComponent = true;
    machine.files.AddFile(std::string(kUserXlStart) + "\\V120X.XLA", "version 12");
    Arrange(commandLine);
  }
};

class PowerPointScenario : public OfficeScenario<PowerPointTest> {
 public:
  PowerPointScenario(bool install, bool commandLine) : OfficeScenario(PowerPointSetup, install) {
    GlobalSettings.PowerPointComponent = true;
    Register("HKCU", "11.0", "V120P", "C:\\Program Files\\Meridon\\VELTA\\12\\V120P.PPA");
    Arrange(commandLine);
  }
};

class PluginScenario : public PluginTest, public Scenario {
 public:
  PluginScenario(bool acrobat, bool install) : acrobat_(acrobat), install_(install) {
    InstallProduct();
    if (!install) static_cast<void>(Plugin(true));
    message.clear();
  }
  fakes::FakeMachine& Machine() override { return machine; }
  Outcome Run() override {
    const bool done = Plugin(install_);
    return PluginOutcome(done, message);
  }
  void TestBody() override {}

 private:
  bool Plugin(bool install) { return acrobat_ ? Acrobat(install) : Reader(install); }
  bool acrobat_;
  bool install_;
};

// The word processor's installer beside the product's system folder. It
// reports its own failures; a start that fails is reported by no one, so
// success here is only that the program went on.
class PelixScenario : public MachineTest, public Scenario {
 public:
  explicit PelixScenario(bool install) : install_(install) {
    InstallProduct();
    machine.files.AddFile(kPelixInstaller, "installer");
    static_cast<void>(machine.files.SetCurrentDirectory(kSystemFolder));
  }
  fakes::FakeMachine& Machine() override { return machine; }
  Outcome Run() override {
    bool install = install_;
    std::string message;
    const bool done = RunPelixInstaller(install, message);
    return {done, false, done ? "true" : "false"};
  }
  void TestBody() override {}

 private:
  bool install_;
};

// A machine with every application the program knows, each with the
// product's component, the add-ins beside the program, and an older
// version's add-ins in the user's folders.
class FullMachine : public PluginTest {
 protected:
  static constexpr const char* kStartup =
      "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Word\\Startup";
  static constexpr const char* kXlStart =
      "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Excel\\XLStart";

  FullMachine() {
    InstallProduct();
    machine.components.Install({0x800000, 0x1000000, 0x2000000, 0x4000000, 0x8000000, 0x10000000});
    WriteVida(kVidaWithOlderVersion);
    for (const char* app : {"Word", "Excel", "PowerPoint"}) {
      machine.registry.SetString(
          std::string("HKLM\\Software\\Microsoft\\Office\\11.0\\") + app + "\\InstallRoot", "Path",
          kOffice);
    }
    machine.files.AddFolder(std::string(kOffice) + "Startup");
    machine.files.AddFolder(std::string(kOffice) + "XLStart");
    machine.registry.AddKey("HKCU\\Software\\Microsoft\\Office\\11.0\\PowerPoint");
    machine.automation.apps["Word.Application"];
    machine.automation.apps["Excel.Application"].addInManager =
        "HKCU\\Software\\Microsoft\\Office\\11.0\\Excel\\Add-in Manager";
    machine.files.AddFile(std::string(kProgramFolder) + "\\VELTA130.dot", "template 13");
    machine.files.AddFile(std::string(kProgramFolder) + "\\VELTA130.xla", "add-in 13");
    machine.files.AddFile(std::string(kProgramFolder) + "\\VELTA130.ppa", "add-in 13");
    machine.files.AddFile(std::string(kStartup) + "\\V120W.DOT", "version 12");
    machine.files.AddFile(std::string(kXlStart) + "\\V120X.XLA", "version 12");
    machine.registry.SetString("HKLM\\Software\\Meridon\\PELIX\\9.0\\APPPATH", "", "C:\\PELIX\\");
    machine.files.AddFile(kPelixInstaller, "installer");
    machine.files.AddFolder("C:\\Logs");
  }
  // The process from its start to its exit code.
  int RunProgram(const std::string& commandLine) {
    Restart();
    machine.processes.commandLine = commandLine;
    Main();
    return FinishRun();
  }
};

class RemoveAllScenario : public FullMachine, public Scenario {
 public:
  RemoveAllScenario() {
    static_cast<void>(RunProgram("-W -E -P -AF -AR -O"));
    Restart();
    auto& s = GlobalSettings;
    s.WordVersion = s.ExcelVersion = s.PowerPointVersion = "11.0";
    s.WordComponent = s.ExcelComponent = s.PowerPointComponent = true;
    s.AcrobatComponent = s.ReaderComponent = s.PelixComponent = true;
    s.PelixVersion = "9.0";
    s.RemoveAllMode = true;
  }
  fakes::FakeMachine& Machine() override { return machine; }
  Outcome Run() override {
    RemoveAllCoordinations();
    return {};
  }
  void TestBody() override {}
};

// Main as the user starts it: the dialog, every usable box ticked, OK pressed.
class DialogScenario : public FullMachine, public Scenario {
 public:
  fakes::FakeMachine& Machine() override { return machine; }
  Outcome Run() override {
    Restart();
    machine.processes.commandLine = "";
    Main();
    auto& form = machine.formHost;
    if (form.FormVisible()) {
      for (const char* box :
           {"chkWord", "chkExcel", "chkPowerPoint", "chkAcro", "chkAcroRead", "chkPelix"}) {
        const auto& control = form.ControlNamed(box);
        if (control.visible && control.enabled) form.Tick(box);
      }
      const auto& ok = form.ControlNamed("cmdOK");
      if (ok.visible && ok.enabled) form.Click("cmdOK");
    }
    static_cast<void>(FinishRun());
    return {};
  }
  void TestBody() override {}
};

// Main from a command line with switches: its exit code tells the outcome.
class SwitchedScenario : public FullMachine, public Scenario {
 public:
  SwitchedScenario(std::string commandLine, bool coordinatedFirst)
      : commandLine_(std::move(commandLine)) {
    if (coordinatedFirst) static_cast<void>(RunProgram("-W -E -P -AF -AR -O"));
  }
  fakes::FakeMachine& Machine() override { return machine; }
  Outcome Run() override {
    const int code = RunProgram(commandLine_);
    return {code == 0, code != 0, "exit code " + std::to_string(code)};
  }
  void TestBody() override {}

 private:
  std::string commandLine_;
};

template <typename Made, typename... Arguments>
std::function<std::unique_ptr<Scenario>()> Making(Arguments... arguments) {
  return [=] { return std::make_unique<Made>(arguments...); };
}

}  // namespace

const std::vector<EntryOperation>& EntryOperations() {
  const std::string log = std::string(" /log:") + kLogPath;
  static const std::vector<EntryOperation> operations{
      {"WordSetupInstallDialog", Making<WordScenario>(true, false)},
      {"WordSetupInstallCommandLine", Making<WordScenario>(true, true)},
      {"WordSetupRemoveDialog", Making<WordScenario>(false, false)},
      {"WordSetupRemoveCommandLine", Making<WordScenario>(false, true)},
      {"ExcelSetupInstallDialog", Making<ExcelScenario>(true, false)},
      {"ExcelSetupInstallCommandLine", Making<ExcelScenario>(true, true)},
      {"ExcelSetupRemoveDialog", Making<ExcelScenario>(false, false)},
      {"ExcelSetupRemoveCommandLine", Making<ExcelScenario>(false, true)},
      {"PowerPointSetupInstallDialog", Making<PowerPointScenario>(true, false)},
      {"PowerPointSetupInstallCommandLine", Making<PowerPointScenario>(true, true)},
      {"PowerPointSetupRemoveDialog", Making<PowerPointScenario>(false, false)},
      {"PowerPointSetupRemoveCommandLine", Making<PowerPointScenario>(false, true)},
      {"AcrobatPluginInstall", Making<PluginScenario>(true, true)},
      {"AcrobatPluginRemove", Making<PluginScenario>(true, false)},
      {"ReaderPluginInstall", Making<PluginScenario>(false, true)},
      {"ReaderPluginRemove", Making<PluginScenario>(false, false)},
      {"RunPelixInstallerInstall", Making<PelixScenario>(true)},
      {"RunPelixInstallerRemove", Making<PelixScenario>(false)},
      {"RemoveAllCoordinations", Making<RemoveAllScenario>(), true},
      {"MainDialog", Making<DialogScenario>(), true},
      {"MainSilent", Making<SwitchedScenario>("/quiet" + log + " -W -E -P -AF -AR -O", false)},
      {"MainUAll", Making<SwitchedScenario>("/quiet" + log + " U-All", true)},
  };
  return operations;
}

}  // namespace sweep
