/*
 * Frames a run driven by switches. BeginRun reads the switches and, when a run log is open,
 * installs a copy of the platform services whose file system, registry and process services log
 * each change. FinishRun logs the exit code, closes the log and puts the earlier services back.
 * g_logged owns that wrapper between the two calls, and sys() points into it meanwhile.
 */
#include "startup/unattended_run.h"

#include <optional>

#include "core/global_settings.h"
#include "core/logged_files.h"
#include "core/logged_processes.h"
#include "core/logged_registry.h"
#include "core/run_log.h"
#include "core/unattended.h"
#include "platform/platform.h"
#include "ui/run_switches.h"
#include "ui/status_report.h"

namespace {

// The services of a logged run: the given ones, with the file system, the
// registry and the processes wrapped so that every change made through them
// is logged.
struct LoggedServices {
  // Members are built in declaration order, so files, registry and processes exist before services
  // takes them. They must stay declared before services.
  explicit LoggedServices(platform::Platform& given)
      : unlogged(given),
        files(given.files),
        registry(given.registry),
        processes(given.processes),
        services{registry,           given.profile,  given.osVersion,
                 given.shellFolders, files,          given.automation,
                 given.windowing,    processes,      given.messageBoxes,
                 given.components,   given.formHost, given.logOutput} {}

  platform::Platform& unlogged;
  LoggedFileSystem files;
  LoggedRegistry registry;
  LoggedProcesses processes;
  platform::Platform services;
};

std::optional<LoggedServices> g_logged;

const char* OutcomeText(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::Done:
      return "done";
    case RunOutcome::NotCoordinated:
      return "not every application asked about is coordinated";
    case RunOutcome::Failed:
      return "a requested operation failed";
    case RunOutcome::Stopped:
      return "stopped: a product application is running";
    case RunOutcome::AnotherCopyRuns:
      return "another copy of the program is running";
    case RunOutcome::BadSwitches:
      return "switches or options that cannot be understood";
  }
  // This is reached only for a value outside the enumerators, and gives an empty text.
  return "";
}

// Back to the services the run began with, unless others were installed since.
void Unwrap() noexcept {
  if (!g_logged) return;
  if (&sys() == &g_logged->services) platform::Install(&g_logged->unlogged);
  g_logged.reset();
}

}  // namespace

bool BeginRun() {
  // Any wrapper left from an earlier BeginRun is dropped first, so repeated calls never stack
  // wrappers.
  Unwrap();
  if (!ReadRunSwitches()) return false;
  if (RunLogOpen()) {
    // This wraps whatever sys() returns now. Install then points sys() at the logged copy.
    g_logged.emplace(sys());
    platform::Install(&g_logged->services);
  }
  return true;
}

void LogStartUpState(const std::string& systemFolder) {
  const auto& s = GlobalSettings;
  LogEntry([&] { return "setting Lang = \"" + s.Lang + "\""; });
  LogEntry([&] { return "setting InstType = " + std::to_string(s.InstType); });
  LogEntry([&] { return "setting ToolBar = \"" + s.ToolBarName + "\""; });
  LogEntry([&] { return "setting SYSTEM DIR = \"" + systemFolder + "\""; });
  LogApplications();
}

int FinishRun() noexcept {
  const int code = ExitCode();
  // Only runs given switches log their exit code.
  if (UnattendedRun.switched) {
    LogEntry([&] {
      return "exit code " + std::to_string(code) + " (" + OutcomeText(UnattendedRun.outcome) + ")";
    });
  }
  CloseRunLog();
  Unwrap();
  return code;
}
