#pragma once
#include <windows.h>

#include <set>
#include <string>

#include "report_sink.h"
#include "script.h"
#include "watched_process.h"

// Reports each window of the watched process once, then answers it with the
// next steps of the script.
class Driver {
 public:
  Driver(ReportSink& sink, Script script, std::wstring shotsFolder)
      : sink_(sink), script_(std::move(script)), shotsFolder_(std::move(shotsFolder)) {}

  // One look at the screen: new windows are reported and answered.
  void Poll(const WatchedProcess& watched);

 private:
  void Answer(HWND window);
  void Perform(const Action& action, HWND window);
  void Event(const std::wstring& event, const std::wstring& detail);

  ReportSink& sink_;
  Script script_;
  std::wstring shotsFolder_;
  std::set<HWND> reported_;
};
