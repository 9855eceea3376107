#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "report_sink.h"
#include "script.h"
#include "watched_process.h"

// Reports each window the watched process shows, once, when it appears, and
// acts on the newest one still shown with the script's steps. A step that
// should change the screen holds the next one back until a window has gone
// or a new one has come.
class Driver {
 public:
  // commandLine: what run-again starts, program: what run-with starts with
  // other arguments; both "" when the driver did not start the program.
  // startFolder: where they start, as the first copy did. deadline: the
  // tick count at which the driver's time is up, a second copy's too.
  Driver(ReportSink& sink, Script script, std::wstring shotsFolder, std::wstring commandLine,
         std::wstring program, std::wstring startFolder, ULONGLONG deadline)
      : sink_(sink),
        script_(std::move(script)),
        shotsFolder_(std::move(shotsFolder)),
        commandLine_(std::move(commandLine)),
        program_(std::move(program)),
        startFolder_(std::move(startFolder)),
        deadline_(deadline) {}

  // One look at the screen: new windows are reported, then the steps taken.
  void Poll(const WatchedProcess& watched);

 private:
  void ReportNew(HWND window);
  void TakeSteps(const std::vector<HWND>& shown);
  HWND Newest(const std::vector<HWND>& shown) const;
  bool Perform(const Action& action, HWND window);
  bool Screenshot(HWND window, const std::wstring& name);
  bool RunAgain(const std::wstring& commandLine);
  void Report(HWND window);
  void Event(const std::wstring& event, const std::wstring& detail);

  ReportSink& sink_;
  Script script_;
  std::wstring shotsFolder_;
  std::wstring commandLine_;
  std::wstring program_;
  std::wstring startFolder_;
  ULONGLONG deadline_;
  std::vector<HWND> seen_;                    // in the order they appeared
  std::optional<std::vector<HWND>> awaited_;  // what was shown when a change was asked for
};
