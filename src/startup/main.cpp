#include "startup/main.h"

#include <string>
#include <vector>

#include "coordination/components.h"
#include "coordination/discovery.h"
#include "coordination/survey.h"
#include "core/classic_convert.h"
#include "core/global_settings.h"
#include "core/path_text.h"
#include "core/product.h"
#include "core/registry.h"
#include "core/run_log.h"
#include "core/runtime_failure.h"
#include "core/settings_file.h"
#include "core/single_instance.h"
#include "core/titles.h"
#include "core/unattended.h"
#include "platform/platform.h"
#include "startup/unattended_run.h"
#include "ui/command_line.h"
#include "ui/frm_setup.h"
#include "ui/run_switches.h"
#include "ui/startup_error.h"
#include "ui/status_report.h"

namespace {

const RuntimeFailure kPathNotFound{76, "Path not found"};
const RuntimeFailure kDeviceUnavailable{68, "Device unavailable"};

// Makes the product's system folder the current drive and directory and
// returns it without a trailing backslash. A product that is not installed
// has no folder, and that ends the start.
std::string EnterSystemFolder() {
  std::string stored;
  // A value that cannot be read leaves no folder, which is what ends the start.
  static_cast<void>(
      RegReadString(platform::kHkeyLocalMachine, kSystemInfoKey, "SYSTEM DIR", stored));
  std::string folder = WithoutTrailingSeparator(stored);
  if (folder.empty()) throw kPathNotFound;
  if (sys().files.SetCurrentDrive(folder[0])) throw kDeviceUnavailable;
  if (sys().files.SetCurrentDirectory(folder)) throw kPathNotFound;
  return folder;
}

void ReadInstType() {
  const auto read = ReadVidaString("Vida", "InstType", "0");
  GlobalSettings.InstType = read.count <= 0 ? std::int16_t{0} : ToInteger16(read.text);
}

void ReadToolBarName() {
  const auto key = ReadVidaString("Vida", "ToolBar", "");
  if (key.count <= 0) return;
  const auto name = ReadVidaString("ToolBar", UpToNul(key.text), "");
  if (name.count > 0) GlobalSettings.ToolBarName = UpToNul(name.text);
}

void ResetModeAndComponentFlags() {
  auto& s = GlobalSettings;
  s.CmdLineMode = s.AutoStarted = s.RemoveAllMode = false;
  s.WordComponent = s.ExcelComponent = s.PowerPointComponent = false;
  s.AcrobatComponent = s.ReaderComponent = s.PelixComponent = false;
}

void StartUp() {
  std::vector<std::string> words(2);
  ReadLanguage();
  if (!BeginRun()) return;
  frmSetup();  // its window is made when the dialog is wanted
  if (!CheckSingleInstance(kInstanceName)) {
    NoteOutcome(RunOutcome::AnotherCopyRuns);
    LogLine("another copy of the program is running");
    UnloadFrmSetup();
    return;
  }
  const std::string folder = EnterSystemFolder();
  words[1] = "";
  ParseCommandLine(words);
  DropSwitchWords(words);  // read at the start
  App.Title = ApplicationTitle();
  App.HelpFile = folder + kHelpFileSuffix;
  App.ProductFolder = folder;
  ReadInstType();
  ReadToolBarName();
  ResetModeAndComponentFlags();
  QueryComponents();
  DiscoverApplications();
  SurveyLinkedState();
  LogStartUpState(folder);
  if (UnattendedRun.status) return ReportStatus(words);
  ExecCommandLine(words);
}

}  // namespace

void Main() { EndRunOnFailure(StartUp); }
