#include "actions.h"

#include "controls.h"
#include "script.h"
#include "window_report.h"

namespace {

constexpr UINT kTickTimeoutMs = 2000;

HWND DefaultButton(HWND window) {
  for (const ButtonReport& button : ReadWindow(window).buttons) {
    if (button.isDefault) return GetDlgItem(window, button.id);
  }
  return nullptr;
}

// By caption first, so that a dialog's own OK is found; then, for a message
// box in any language, by the standard name of its id.
HWND ButtonNamed(HWND window, const std::wstring& name) {
  if (name == kDefaultButton) return DefaultButton(window);
  if (HWND button = PushButtonReading(window, name)) return button;
  const int id = ButtonId(name);
  HWND button = id ? GetDlgItem(window, id) : nullptr;
  return button && IsShown(button) ? button : nullptr;
}

// Sent, not posted: a tick runs no code of the program's own, so it is done
// at once and the next step sees the box as the tick left it.
void Toggle(HWND checkBox) {
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(checkBox, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, kTickTimeoutMs, &ignored);
}

}  // namespace

bool ClickButton(HWND window, const std::wstring& name, std::wstring& problem) {
  HWND button = ButtonNamed(window, name);
  if (!button) {
    problem = L"no button " + name + L" to click";
    return false;
  }
  if (!IsEnabled(button)) {
    problem = L"button " + name + L" is disabled";
    return false;
  }
  // Posted: the click may open a modal box, and the driver must not wait for it.
  PostMessageW(button, BM_CLICK, 0, 0);
  return true;
}

bool SetTick(HWND window, const std::wstring& start, bool ticked, std::wstring& problem) {
  HWND box = CheckBoxBeginning(window, start);
  if (!box) {
    problem = L"no check box " + start + L" shown";
    return false;
  }
  if (!IsEnabled(box)) {
    problem = L"check box " + start + L" is disabled";
    return false;
  }
  if (IsTicked(box) != ticked) Toggle(box);
  return true;
}

void TickAll(HWND window, bool ticked) {
  for (HWND box : ChildControls(window)) {
    if (IsCheckBox(box) && IsShown(box) && IsEnabled(box) && IsTicked(box) != ticked) Toggle(box);
  }
}

// Posted to the focused control, as the keyboard would deliver it; the
// window itself when the focus is elsewhere.
void PressKey(HWND window, unsigned keyCode) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  HWND target = window;
  if (GetGUIThreadInfo(thread, &info) && info.hwndFocus &&
      (info.hwndFocus == window || IsChild(window, info.hwndFocus))) {
    target = info.hwndFocus;
  }
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(keyCode, MAPVK_VK_TO_VSC)) << 16;
  const LPARAM released = (1 << 30) | (1u << 31);
  PostMessageW(target, WM_KEYDOWN, keyCode, 1 | scan);
  PostMessageW(target, WM_KEYUP, keyCode, 1 | scan | released);
}
