// UI driver for the end-to-end tests: runs beside the program under test,
// reports every window it shows (message boxes and dialogs) as one JSON line
// and works them as a user would, following a script.
#include <windows.h>

#include <optional>

#include "driver.h"
#include "json.h"
#include "options.h"
#include "report_sink.h"
#include "script.h"
#include "watched_process.h"

namespace {

// This is how often the driver looks at the watched process and its windows.
constexpr DWORD kPollMs = 50;

// These are the driver's own exit codes. The code is 0 whenever the watched process ended in time,
// whatever that process's own exit code was.
enum ExitStatus { kWatchedEnded = 0, kBadCommandLine = 1, kTimedOut = 2 };

int Fail(const std::wstring& reason) {
  // The reason comes first, then the usage text, written as UTF-8 to standard error.
  const std::string text = Utf8(reason + L"\n" + kUsage);
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written,
            nullptr);
  return kBadCommandLine;
}

// Picks the process to watch from the options, in this order: a command line to start, a process
// ID, an executable name, and otherwise any process. Only the first two branches set error when
// they fail.
std::optional<WatchedProcess> Watch(const Options& options, std::wstring& error) {
  if (!options.runCommandLine.empty()) {
    // The console is prepared before the start, so the new process finds it as the mode needs.
    if (!PrepareConsole(options.console)) {
      error = L"cannot prepare the console";
      return std::nullopt;
    }
    auto watched =
        WatchedProcess::Start(options.runCommandLine, options.startFolder, options.console);
    if (!watched) error = L"cannot start " + options.runCommandLine;
    return watched;
  }
  if (options.processId != 0) {
    auto watched = WatchedProcess::ById(options.processId);
    if (!watched) error = L"no process " + std::to_wstring(options.processId);
    return watched;
  }
  if (!options.exeName.empty()) return WatchedProcess::ByExeName(options.exeName);
  return WatchedProcess::Anyone();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::wstring error;
  const auto options = ParseOptions(argc, argv, error);
  if (!options) return Fail(error);
  auto script = ParseScript(options->scriptText, error);
  if (!script) return Fail(error);
  ReportSink sink(options->outFile);
  if (!sink.ok()) return Fail(L"cannot write " + options->outFile);
  auto watched = Watch(*options, error);
  if (!watched) return Fail(error);

  // The timeout counts from this point, after parsing and starting. For example, 30 seconds gives
  // the current tick count plus 30000.
  const ULONGLONG deadline = GetTickCount64() + options->timeoutSeconds * 1000ULL;
  Driver driver(sink, std::move(*script), options->shotsFolder, options->runCommandLine,
                options->runProgram, options->startFolder, deadline);
  for (;;) {
    // The process is checked before the driver's poll, so no steps are taken against a process
    // already seen to have ended.
    watched->Poll();
    if (watched->Ended()) break;
    driver.Poll(*watched);
    // The deadline is checked after the poll, so a poll that runs past the deadline still finishes
    // before the timeout is reported.
    if (GetTickCount64() >= deadline) {
      watched->TerminateIfStarted();
      sink.Line(JsonObject()
                    .Add("event", std::wstring_view(L"timeout"))
                    .Add("seconds", static_cast<long long>(options->timeoutSeconds))
                    .Text());
      return kTimedOut;
    }
    Sleep(kPollMs);
  }
  // With its own console, the driver's console holds what the program wrote, so that text is
  // reported before the exit line.
  if (options->console == ConsoleMode::Own) {
    sink.Line(
        JsonObject().Add("event", std::wstring_view(L"console")).Add("text", ConsoleText()).Text());
  }
  JsonObject ended;
  ended.Add("event", std::wstring_view(L"exit"));
  // The code is left out when ExitCode gives none.
  if (const auto code = watched->ExitCode()) ended.Add("code", static_cast<long long>(*code));
  sink.Line(ended.Text());
  return kWatchedEnded;
}
