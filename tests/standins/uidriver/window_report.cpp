/*
 * Reads what a top-level window of any process shows and turns it into JSON. ReadWindow collects
 * the window's child controls and sorts them into screen order. It takes the icon from an SS_ICON
 * static, the text from the static with id 0xFFFF, and the visible push buttons. When no button
 * carries the default style, it asks the dialog for its default id. ToJson then writes one object
 * per report, naming standard buttons through ButtonName.
 */
#include "window_report.h"

#include <algorithm>
#include <array>

#include "icon_match.h"
#include "json.h"
#include "window_text.h"

namespace {

struct NamedId {
  int id;
  const wchar_t* name;
};

constexpr std::array<NamedId, 8> kButtonNames{{{IDOK, L"OK"},
                                               {IDCANCEL, L"Cancel"},
                                               {IDABORT, L"Abort"},
                                               {IDRETRY, L"Retry"},
                                               {IDIGNORE, L"Ignore"},
                                               {IDYES, L"Yes"},
                                               {IDNO, L"No"},
                                               {IDHELP, L"Help"}}};

// Message boxes label their text static 0xFFFF on Windows and under Wine.
constexpr int kMessageTextId = 0xFFFF;

struct Child {
  HWND window;
  RECT rect;
};

// Callback for EnumChildWindows; param is the vector of children, and returning TRUE continues the
// enumeration. If GetWindowRect fails, the rect stays zero.
BOOL CALLBACK CollectChild(HWND child, LPARAM param) {
  Child entry{child, {}};
  GetWindowRect(child, &entry.rect);
  reinterpret_cast<std::vector<Child>*>(param)->push_back(entry);
  return TRUE;
}

}  // namespace

std::wstring ButtonName(int id) {
  for (const NamedId& entry : kButtonNames) {
    if (entry.id == id) return entry.name;
  }
  return L"";
}

int ButtonId(const std::wstring& name) {
  for (const NamedId& entry : kButtonNames) {
    // Matching is case-insensitive, so "ok" gives IDOK.
    if (_wcsicmp(entry.name, name.c_str()) == 0) return entry.id;
  }
  return 0;
}

WindowReport ReadWindow(HWND window) {
  WindowReport report;
  report.window = window;
  GetWindowThreadProcessId(window, &report.processId);
  report.className = ClassName(window);
  report.title = WindowText(window);
  // The icon stays "none" unless an SS_ICON static is found. A later icon static overwrites an
  // earlier one.
  report.icon = L"none";

  std::vector<Child> children;
  EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&children));
  // Screen order: top to bottom, then left to right.
  std::sort(children.begin(), children.end(), [](const Child& a, const Child& b) {
    // std::sort is not stable, so children with the same top-left corner come out in no fixed
    // order.
    return a.rect.top != b.rect.top ? a.rect.top < b.rect.top : a.rect.left < b.rect.left;
  });

  for (const Child& child : children) {
    const std::wstring kind = ClassName(child.window);
    const LONG style = GetWindowLongW(child.window, GWL_STYLE);
    const int id = GetDlgCtrlID(child.window);
    if (_wcsicmp(kind.c_str(), L"Static") == 0) {
      if ((style & SS_TYPEMASK) == SS_ICON) {
        report.icon = RecogniseIcon(child.window);
      } else if (id == kMessageTextId) {
        report.text = WindowText(child.window);
      }
    } else if (_wcsicmp(kind.c_str(), L"Button") == 0 && IsWindowVisible(child.window)) {
      const LONG type = style & BS_TYPEMASK;
      if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
        report.buttons.push_back({id, WindowText(child.window), type == BS_DEFPUSHBUTTON});
      }
    }
  }
  const bool anyDefault = std::any_of(report.buttons.begin(), report.buttons.end(),
                                      [](const ButtonReport& button) { return button.isDefault; });
  if (!anyDefault) {
    // No button carries the default style: ask the dialog which one Enter presses.
    const LRESULT answer = SendMessageW(window, DM_GETDEFID, 0, 0);
    if (HIWORD(answer) == DC_HASDEFID) {
      for (ButtonReport& button : report.buttons) button.isDefault = button.id == LOWORD(answer);
    }
  }
  return report;
}

std::string ToJson(const WindowReport& report) {
  JsonArray buttons;
  std::wstring defaultButton;
  for (const ButtonReport& button : report.buttons) {
    const std::wstring name = ButtonName(button.id);
    buttons.Add(JsonObject()
                    .Add("id", static_cast<long long>(button.id))
                    .Add("name", name)
                    .Add("caption", button.caption)
                    .Text());
    // The default is reported by its standard name, else by its caption. If several buttons are
    // defaults, the last wins; with none, "default" is "".
    if (button.isDefault) defaultButton = name.empty() ? button.caption : name;
  }
  // AddRaw inserts the buttons array as JSON rather than as a quoted string.
  return JsonObject()
      .Add("event", std::wstring_view(L"box"))
      .Add("pid", static_cast<long long>(report.processId))
      .Add("class", report.className)
      .Add("title", report.title)
      .Add("text", report.text)
      .AddRaw("buttons", buttons.Text())
      .Add("default", defaultButton)
      .Add("icon", report.icon)
      .Text();
}
