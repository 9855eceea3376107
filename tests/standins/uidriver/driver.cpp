#include "driver.h"

#include <vector>

#include "json.h"
#include "screenshot.h"
#include "window_report.h"

namespace {

// A box is painted shortly after it becomes visible; its icon is recognised
// and its picture taken from the screen, so both wait until then.
constexpr DWORD kPaintSettleMs = 500;

struct BoxSearch {
  const WatchedProcess* watched;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectMessageBox(HWND window, LPARAM param) {
  auto& search = *reinterpret_cast<BoxSearch*>(param);
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  if (IsWindowVisible(window) && wcscmp(className, kMessageBoxClass) == 0 &&
      search.watched->Owns(processId)) {
    search.found.push_back(window);
  }
  return TRUE;
}

std::vector<HWND> VisibleMessageBoxes(const WatchedProcess& watched) {
  BoxSearch search{&watched, {}};
  EnumWindows(CollectMessageBox, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND ButtonToClick(HWND window, const std::wstring& name) {
  int id = ButtonId(name);
  if (name == kDefaultButton) {
    for (const ButtonReport& button : ReadWindow(window).buttons) {
      if (button.isDefault) id = button.id;
    }
  }
  HWND button = id ? GetDlgItem(window, id) : nullptr;
  return button && IsWindowVisible(button) ? button : nullptr;
}

}  // namespace

void Driver::Poll(const WatchedProcess& watched) {
  std::erase_if(reported_, [](HWND window) { return !IsWindow(window); });
  for (HWND window : VisibleMessageBoxes(watched)) {
    if (!reported_.insert(window).second) continue;
    Sleep(kPaintSettleMs);
    sink_.Line(ToJson(ReadWindow(window)));
    Answer(window);
  }
}

void Driver::Answer(HWND window) {
  while (!script_.empty()) {
    const Action action = script_.front();
    script_.pop_front();
    Perform(action, window);
    if (action.Answers()) return;
  }
  Event(L"unanswered", L"the script has no step left for this window");
}

void Driver::Perform(const Action& action, HWND window) {
  switch (action.kind) {
    case Action::Kind::Click: {
      HWND button = ButtonToClick(window, action.argument);
      if (!button) {
        Event(L"error", L"no button " + action.argument + L" to click");
        return;
      }
      PostMessageW(button, BM_CLICK, 0, 0);
      break;
    }
    case Action::Kind::Close:
      PostMessageW(window, WM_CLOSE, 0, 0);
      break;
    case Action::Kind::Screenshot: {
      const std::wstring path = shotsFolder_ + L"\\" + action.argument + L".bmp";
      if (!SaveWindowBitmap(window, path)) {
        Event(L"error", L"cannot save " + path);
        return;
      }
      sink_.Line(JsonObject()
                     .Add("event", std::wstring_view(L"screenshot"))
                     .Add("name", action.argument)
                     .Add("file", path)
                     .Text());
      return;
    }
    case Action::Kind::Wait:
      break;
  }
  Event(L"action", action.written);
}

void Driver::Event(const std::wstring& event, const std::wstring& detail) {
  sink_.Line(JsonObject().Add("event", event).Add("detail", detail).Text());
}
