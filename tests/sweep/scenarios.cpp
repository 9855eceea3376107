#include "scenarios.h"

#include "coordination/remove_all.h"
#include "excel/excel_setup.h"
#include "excel_test.h"
#include "fixture_places.h"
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
constexpr const char* kPelixInstall = "pinstall.exe -S";
constexpr const char* kPelixRemove = "pinstall.exe -S -u";
constexpr const char* kPelixRemoveAll = "pinstall.exe -S -u -NC";
// A folder of the user's own named on the command line.
constexpr const char* kOwnFolder = "C:\\Addins";

// An Office application's coordination set up, or taken away after it was
// set up, on that application's fixture with an older version listed in
// Vida.ini, another user's copies and the user's look-alike files.
template <typename Fixture>
class OfficeScenario : public Fixture, public Scenario {
 public:
  fakes::FakeMachine& Machine() override { return this->machine; }
  Outcome Run() override {
    bool install = install_;
    std::string message;
    const std::int16_t code = setup_(install, message);
    return {code == 0, message, 0, "returned " + std::to_string(code) + " \"" + message + "\""};
  }
  EndState Done() override {
    EndState state;
    addPlaces_(state, this->machine, install_ ? Installing(commandLine_) : Removing(commandLine_));
    AddRunPlaces(state);
    return state;
  }
  void TestBody() override {}

 protected:
  using AddPlaces = void (*)(EndState&, const fakes::FakeMachine&, const Coordination&);
  OfficeScenario(OfficeSetup setup, AddPlaces addPlaces, bool install, bool commandLine)
      : setup_(setup), addPlaces_(addPlaces), install_(install), commandLine_(commandLine) {
    this->InstallProduct();
    this->WriteVida(kVidaWithOlderVersion);
    PlaceOtherUsersAddins(this->machine);
    PlaceUsersLookalikes(this->machine);
  }
  // Once the application's own fixture is in: the mode, and for a removal the set-up first.
  void Arrange() {
    if (commandLine_) this->Unattended();
    if (install_) return;
    bool setUp = true;
    std::string message;
    static_cast<void>(setup_(setUp, message));
  }

 private:
  OfficeSetup setup_;
  AddPlaces addPlaces_;
  bool install_;
  bool commandLine_;
};

class WordScenario : public OfficeScenario<WordTest> {
 public:
  WordScenario(bool install, bool commandLine)
      : OfficeScenario(WordSetup, AddWordPlaces, install, commandLine) {
    GlobalSettings.WordComponent = true;
    machine.files.AddFolder(kUserStartup);
    machine.files.AddFile(std::string(kUserStartup) + "\\V120W.DOT", "version 12");
    Arrange();
  }
};

class ExcelScenario : public OfficeScenario<ExcelTest> {
 public:
  ExcelScenario(bool install, bool commandLine)
      : OfficeScenario(ExcelSetup, AddExcelPlaces, install, commandLine) {
    GlobalSettings.ExcelComponent = true;
    machine.files.AddFile(std::string(kUserXlStart) + "\\V120X.XLA", "version 12");
    Arrange();
  }
};

class PowerPointScenario : public OfficeScenario<PowerPointTest> {
 public:
  PowerPointScenario(bool install, bool commandLine)
      : OfficeScenario(PowerPointSetup, AddPowerPointPlaces, install, commandLine) {
    GlobalSettings.PowerPointComponent = true;
    Register("HKCU", "11.0", "V120P", "C:\\Program Files\\Meridon\\VELTA\\12\\V120P.PPA");
    Arrange();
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
    return {done, message, 0, std::string(done ? "true" : "false") + " \"" + message + "\""};
  }
  EndState Done() override {
    EndState state;
    AddPluginPlaces(state, machine, acrobat_, !acrobat_, install_);
    AddRunPlaces(state);
    return state;
  }
  void TestBody() override {}

 private:
  bool Plugin(bool install) { return acrobat_ ? Acrobat(install) : Reader(install); }
  bool acrobat_;
  bool install_;
};

// The word processor's installer beside the product's system folder.
class PelixScenario : public MachineTest, public Scenario {
 public:
  explicit PelixScenario(bool install) : install_(install) {
    InstallProduct();
    machine.files.AddFile(layout::kPelixInstaller, "installer");
    static_cast<void>(machine.files.SetCurrentDirectory(kSystemFolder));
  }
  fakes::FakeMachine& Machine() override { return machine; }
  Outcome Run() override {
    bool install = install_;
    std::string message;
    const bool done = RunPelixInstaller(install, message);
    return {done, message, 0, done ? "true" : "false"};
  }
  EndState Done() override {
    EndState state;
    AddPelixPlaces(state, install_ ? kPelixInstall : kPelixRemove);
    AddRunPlaces(state);
    return state;
  }
  void TestBody() override {}

 private:
  bool install_;
};

// A machine with every application the program knows, each with the
// product's component, the add-ins beside the program, an older version's
// add-ins in the user's folders, another user's copies of this version's,
// and the user's look-alike files.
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
          layout::kOffice);
    }
    machine.files.AddFolder(std::string(layout::kOffice) + "Startup");
    machine.files.AddFolder(std::string(layout::kOffice) + "XLStart");
    machine.registry.AddKey("HKCU\\Software\\Microsoft\\Office\\11.0\\PowerPoint");
    machine.automation.apps["Word.Application"];
    // Excel has been started by the user: its key for the add-ins it remembers is there.
    const char* addInManager = "HKCU\\Software\\Microsoft\\Office\\11.0\\Excel\\Add-in Manager";
    machine.registry.AddKey(addInManager);
    machine.automation.apps["Excel.Application"].addInManager = addInManager;
    machine.files.AddFile(std::string(kProgramFolder) + "\\VELTA130.dot", "template 13");
    machine.files.AddFile(std::string(kProgramFolder) + "\\VELTA130.xla", "add-in 13");
    machine.files.AddFile(std::string(kProgramFolder) + "\\VELTA130.ppa", "add-in 13");
    machine.files.AddFile(std::string(kStartup) + "\\V120W.DOT", "version 12");
    machine.files.AddFile(std::string(kXlStart) + "\\V120X.XLA", "version 12");
    machine.registry.SetString("HKLM\\Software\\Meridon\\PELIX\\9.0\\APPPATH", "", "C:\\PELIX\\");
    machine.files.AddFile(layout::kPelixInstaller, "installer");
    machine.files.AddFolder("C:\\Logs");
    machine.files.AddFolder(kOwnFolder);
    PlaceOtherUsersAddins(machine);
    PlaceUsersLookalikes(machine);
  }
  // The process from its start to its exit code.
  int RunProgram(const std::string& commandLine) {
    Restart();
    machine.processes.commandLine = commandLine;
    Main();
    return FinishRun();
  }
  EndState Every(const Coordination& run, const std::string& pelixLine,
                 const std::string& returnNo = "") {
    EndState state;
    AddEveryAppsPlaces(state, machine, run, pelixLine);
    AddRunPlaces(state, returnNo);
    return state;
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
    s.AcrobatVersion = s.ReaderVersion = "7.0";
    s.AcrobatPluginDir = kAcrobatVelta;
    s.ReaderPluginDir = kReaderVelta;
    s.PelixVersion = "9.0";
    s.RemoveAllMode = true;
  }
  fakes::FakeMachine& Machine() override { return machine; }
  Outcome Run() override {
    RemoveAllCoordinations();
    return {};
  }
  EndState Done() override { return Every(RemovingEverything(), kPelixRemoveAll); }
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
  EndState Done() override { return Every(Installing(false), kPelixInstall); }
  void TestBody() override {}
};

// Main from a command line with switches: its exit code tells the outcome.
class SwitchedScenario : public FullMachine, public Scenario {
 public:
  SwitchedScenario(std::string commandLine, const std::string& arrangement,
                   Coordination coordination, std::string pelixLine)
      : commandLine_(std::move(commandLine)),
        coordination_(std::move(coordination)),
        pelixLine_(std::move(pelixLine)) {
    if (!arrangement.empty()) static_cast<void>(RunProgram(arrangement));
  }
  fakes::FakeMachine& Machine() override { return machine; }
  Outcome Run() override {
    const int code = RunProgram(commandLine_);
    return {code == 0, "", code, "exit code " + std::to_string(code)};
  }
  EndState Done() override {
    return Every(coordination_, pelixLine_, coordination_.everywhere ? "0" : "");
  }
  EndState Stopped() override {
    EndState stopped = Done().AllKept();
    if (coordination_.everywhere) AddRunPlaces(stopped, "-1");
    return stopped;
  }
  void TestBody() override {}

 private:
  std::string commandLine_;
  Coordination coordination_;
  std::string pelixLine_;
};

// The removal of everything while Word, coordinated, is running: the guard
// asks; the user quits Word and answers Retry.
class GuardScenario : public SwitchedScenario {
 public:
  explicit GuardScenario(const std::string& commandLine)
      : SwitchedScenario(commandLine, kEverything, RemovingEverything(), kPelixRemoveAll) {
    machine.automation.running.insert("Word.Application.11");
    machine.messageBoxes.whileShown = [this] { machine.automation.running.clear(); };
    machine.messageBoxes.answers = {platform::kIdRetry};
  }

 private:
  static constexpr const char* kEverything = "-W -E -P -AF -AR -O";
};

template <typename Made, typename... Arguments>
std::function<std::unique_ptr<Scenario>()> Making(Arguments... arguments) {
  return [=] { return std::make_unique<Made>(arguments...); };
}

using Make = std::function<std::unique_ptr<Scenario>()>;
constexpr bool kInstall = true;
constexpr bool kRemove = false;
constexpr bool kQuiet = true;
constexpr bool kShowingBoxes = false;

// An entry operation that tells by its result and message; discoveryExcuses
// as EntryOperation has it.
EntryOperation ByResult(std::string name, Make make, AppKind app, bool install,
                        std::size_t discoveryExcuses = 0) {
  return {std::move(name), std::move(make), Telling::Result, install, app,
          false,           Ending::Done,    discoveryExcuses};
}
// One that tells by boxes; discoveryExcuses as EntryOperation has it.
EntryOperation ByBoxes(std::string name, Make make, bool install, std::size_t discoveryExcuses) {
  return {std::move(name), std::move(make), Telling::Boxes, install,
          std::nullopt,    false,           Ending::Done,   discoveryExcuses};
}
// A process started with switches, which tells by its exit code (and boxes).
EntryOperation ByExitCode(std::string name, Make make, bool install, bool quiet,
                          std::size_t discoveryExcuses, Ending ending = Ending::Done) {
  return {std::move(name), std::move(make), Telling::ExitCode, install, std::nullopt,
          quiet,           ending,          discoveryExcuses};
}

}  // namespace

const std::vector<EntryOperation>& EntryOperations() {
  const std::string log = std::string(" /log:") + kLogPath;
  const std::string quietly = "/quiet" + log + " ";
  const std::string everything = "-W -E -P -AF -AR -O";
  const std::string intoOwnFolder =
      std::string("-W ") + kOwnFolder + " -E " + kOwnFolder + " -P " + kOwnFolder + " -AF -AR -O";
  using enum AppKind;
  static const std::vector<EntryOperation> operations{
      ByResult("WordSetupInstallDialog", Making<WordScenario>(true, false), Word, kInstall),
      ByResult("WordSetupInstallCommandLine", Making<WordScenario>(true, true), Word, kInstall),
      ByResult("WordSetupRemoveDialog", Making<WordScenario>(false, false), Word, kRemove),
      ByResult("WordSetupRemoveCommandLine", Making<WordScenario>(false, true), Word, kRemove),
      ByResult("ExcelSetupInstallDialog", Making<ExcelScenario>(true, false), Excel, kInstall),
      ByResult("ExcelSetupInstallCommandLine", Making<ExcelScenario>(true, true), Excel, kInstall),
      // Without the application-data folder no XLStart folder is known.
      ByResult("ExcelSetupRemoveDialog", Making<ExcelScenario>(false, false), Excel, kRemove, 1),
      ByResult("ExcelSetupRemoveCommandLine", Making<ExcelScenario>(false, true), Excel, kRemove,
               1),
      ByResult("PowerPointSetupInstallDialog", Making<PowerPointScenario>(true, false), PowerPoint,
               kInstall),
      ByResult("PowerPointSetupInstallCommandLine", Making<PowerPointScenario>(true, true),
               PowerPoint, kInstall),
      ByResult("PowerPointSetupRemoveDialog", Making<PowerPointScenario>(false, false), PowerPoint,
               kRemove),
      ByResult("PowerPointSetupRemoveCommandLine", Making<PowerPointScenario>(false, true),
               PowerPoint, kRemove),
      ByResult("AcrobatPluginInstall", Making<PluginScenario>(true, true), Acrobat, kInstall),
      ByResult("AcrobatPluginRemove", Making<PluginScenario>(true, false), Acrobat, kRemove),
      ByResult("ReaderPluginInstall", Making<PluginScenario>(false, true), Reader, kInstall),
      ByResult("ReaderPluginRemove", Making<PluginScenario>(false, false), Reader, kRemove),
      ByResult("RunPelixInstallerInstall", Making<PelixScenario>(true), Pelix, kInstall),
      ByResult("RunPelixInstallerRemove", Making<PelixScenario>(false), Pelix, kRemove),
      // The fixture's settings stand for discovery: nothing to go unfound.
      ByBoxes("RemoveAllCoordinations", Making<RemoveAllScenario>(), kRemove, 0),
      // An application unfound has no box to tick.
      ByBoxes("MainDialog", Making<DialogScenario>(), kInstall, 16),
      // Every application named on the command line is looked for, and one
      // unfound is told; the removal of everything passes over one unfound.
      // Its quiet run, after a set-up with records of folders of their own,
      // stands for the one without: the guard's runs have records of none.
      ByExitCode(
          "MainSilent",
          Making<SwitchedScenario>(quietly + everything, "", Installing(true), kPelixInstall),
          kInstall, kQuiet, 0),
      ByExitCode("MainSilentIntoOwnFolder",
                 Making<SwitchedScenario>(quietly + intoOwnFolder, "", Installing(true, kOwnFolder),
                                          kPelixInstall),
                 kInstall, kQuiet, 0),
      ByExitCode("MainUAllAfterOwnFolder",
                 Making<SwitchedScenario>(quietly + "U-All", quietly + intoOwnFolder,
                                          RemovingEverything(), kPelixRemoveAll),
                 kRemove, kQuiet, 16),
      ByExitCode("MainUAllGuardRetry", Making<GuardScenario>(log.substr(1) + " U-All"), kRemove,
                 kShowingBoxes, 16),
      // Word unfound is not guarded: the removal goes on and passes it over.
      ByExitCode("MainUAllGuardQuiet", Making<GuardScenario>(quietly + "U-All"), kRemove, kQuiet, 2,
                 Ending::Stopped),
  };
  return operations;
}

}  // namespace sweep
