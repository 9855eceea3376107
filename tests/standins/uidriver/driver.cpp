#include "driver.h"

#include <algorithm>

#include "actions.h"
#include "dialog_report.h"
#include "json.h"
#include "screenshot.h"
#include "window_report.h"
#include "window_text.h"

namespace {

// A window is painted shortly after it becomes visible; its icon is
// recognised and its picture taken from the screen, so both wait until then.
constexpr DWORD kPaintSettleMs = 500;

struct WindowSearch {
  const WatchedProcess* watched;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectShown(HWND window, LPARAM param) {
  auto& search = *reinterpret_cast<WindowSearch*>(param);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  if (IsWindowVisible(window) && search.watched->Owns(processId)) search.found.push_back(window);
  return TRUE;
}

// The process's shown top-level windows, in a fixed order for comparison.
std::vector<HWND> ShownWindows(const WatchedProcess& watched) {
  WindowSearch search{&watched, {}};
  EnumWindows(CollectShown, reinterpret_cast<LPARAM>(&search));
  std::sort(search.found.begin(), search.found.end());
  return search.found;
}

bool Contains(const std::vector<HWND>& windows, HWND window) {
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}

}  // namespace

void Driver::Poll(const WatchedProcess& watched) {
  std::erase_if(seen_, [](HWND window) { return !IsWindow(window); });
  const std::vector<HWND> shown = ShownWindows(watched);
  for (HWND window : shown) {
    if (!Contains(seen_, window)) ReportNew(window);
  }
  if (awaited_ && *awaited_ == shown) return;
  awaited_.reset();
  TakeSteps(shown);
}

void Driver::ReportNew(HWND window) {
  seen_.push_back(window);
  Sleep(kPaintSettleMs);
  Report(window);
  if (script_.empty()) Event(L"unanswered", L"the script has no step left for this window");
}

void Driver::TakeSteps(const std::vector<HWND>& shown) {
  while (!script_.empty()) {
    const HWND target = Newest(shown);
    if (!target) return;
    const Action action = script_.front();
    script_.pop_front();
    if (Perform(action, target) && action.AwaitsChange()) {
      awaited_ = shown;
      return;
    }
  }
}

HWND Driver::Newest(const std::vector<HWND>& shown) const {
  const auto newest = std::find_if(seen_.rbegin(), seen_.rend(),
                                   [&](HWND window) { return Contains(shown, window); });
  return newest == seen_.rend() ? nullptr : *newest;
}

bool Driver::Perform(const Action& action, HWND window) {
  std::wstring problem;
  bool done = true;
  switch (action.kind) {
    case Action::Kind::Click:
      done = ClickButton(window, action.argument, problem);
      break;
    case Action::Kind::Tick:
    case Action::Kind::Untick:
      done = SetTick(window, action.argument, action.kind == Action::Kind::Tick, problem);
      break;
    case Action::Kind::TickAll:
    case Action::Kind::UntickAll:
      TickAll(window, action.kind == Action::Kind::TickAll);
      break;
    case Action::Kind::Key:
      PressKey(window, KeyCode(action.argument));
      break;
    case Action::Kind::Minimise:
      ShowWindow(window, SW_MINIMIZE);
      break;
    case Action::Kind::Report:
      Report(window);
      return true;
    case Action::Kind::RunAgain:
      return RunAgain(commandLine_);
    case Action::Kind::RunWith:
      return RunAgain(program_.empty() ? L"" : program_ + L" " + action.argument);
    case Action::Kind::Close:
      PostMessageW(window, WM_CLOSE, 0, 0);
      break;
    case Action::Kind::Screenshot:
      return Screenshot(window, action.argument);
    case Action::Kind::Wait:
      break;
  }
  Event(done ? L"action" : L"error", done ? action.written : problem);
  return done;
}

bool Driver::Screenshot(HWND window, const std::wstring& name) {
  // Paints still pending (after a tick, say) are done first: the picture
  // shows the window as it is now. The window is another process's, whose
  // thread paints when it comes to it, and Wine then hands the picture to
  // the X server: a moment's wait lets both finish.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  Sleep(kPaintSettleMs);
  const std::wstring path = shotsFolder_ + L"\\" + name + L".bmp";
  if (!SaveWindowBitmap(window, path)) {
    Event(L"error", L"cannot save " + path);
    return false;
  }
  sink_.Line(JsonObject()
                 .Add("event", std::wstring_view(L"screenshot"))
                 .Add("name", name)
                 .Add("file", path)
                 .Text());
  return true;
}

// Reported as "ran" with its time and exit code. A second copy that finds
// the first ends at once, but on a busy machine "at once" may take long: it
// has the driver's own time. One still running then has its windows
// reported and is ended, without a code.
bool Driver::RunAgain(const std::wstring& commandLine) {
  auto copy = commandLine.empty() ? std::nullopt : WatchedProcess::Start(commandLine, startFolder_);
  if (!copy) {
    Event(L"error", L"cannot start a second copy");
    return false;
  }
  const ULONGLONG started = GetTickCount64();
  copy->WaitForEnd(started < deadline_ ? static_cast<DWORD>(deadline_ - started) : 0);
  JsonObject ran;
  ran.Add("event", std::wstring_view(L"ran"))
      .Add("pid", static_cast<long long>(copy->Id()))
      .Add("milliseconds", static_cast<long long>(GetTickCount64() - started));
  if (const auto code = copy->ExitCode()) {
    ran.Add("code", static_cast<long long>(*code));
  } else {
    for (HWND window : ShownWindows(*copy)) Report(window);
    copy->TerminateIfStarted();
  }
  sink_.Line(ran.Text());
  return true;
}

void Driver::Report(HWND window) {
  if (ClassName(window) == kMessageBoxClass) {
    sink_.Line(ToJson(ReadWindow(window)));
  } else {
    sink_.Line(ToJson(ReadDialog(window)));
  }
}

void Driver::Event(const std::wstring& event, const std::wstring& detail) {
  sink_.Line(JsonObject().Add("event", event).Add("detail", detail).Text());
}
