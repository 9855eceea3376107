/*
 * Finds and reads a window's child controls the way a user would, by class, style bits and caption
 * text. ChildControls lists the direct children in z-order. The type tests read the Button style's
 * type bits. The two finders combine those tests with the control's own visibility and its
 * caption, and return the first match.
 */
#include "controls.h"

#include "window_text.h"

namespace {

// This is the upper bound on how long IsTicked waits for another process's check box to answer.
// SMTO_ABORTIFHUNG also makes the call give up at once on a hung window.
constexpr UINT kAnswerTimeoutMs = 2000;

// A class other than Button, compared without case, gives -1, so neither IsCheckBox nor
// IsPushButton can match it. Otherwise the result is the BS_TYPEMASK bits, e.g. BS_AUTOCHECKBOX.
LONG ButtonType(HWND control) {
  if (_wcsicmp(ClassName(control).c_str(), L"Button") != 0) return -1;
  return GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
}

}  // namespace

std::vector<HWND> ChildControls(HWND window) {
  std::vector<HWND> children;
  // GW_HWNDNEXT stays among siblings, so only the window's direct children are listed, never their
  // own children.
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

bool IsCheckBox(HWND control) {
  const LONG type = ButtonType(control);
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
         type == BS_AUTO3STATE;
}

bool IsPushButton(HWND control) {
  const LONG type = ButtonType(control);
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

// This reads the control's own WS_VISIBLE bit rather than calling IsWindowVisible, which would
// also look at the parents.
bool IsShown(HWND control) { return (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0; }

bool IsEnabled(HWND control) { return (GetWindowLongW(control, GWL_STYLE) & WS_DISABLED) == 0; }

bool IsTicked(HWND checkBox) {
  DWORD_PTR state = BST_UNCHECKED;
  // On timeout or failure, state keeps BST_UNCHECKED. BST_INDETERMINATE also reads as unticked.
  SendMessageTimeoutW(checkBox, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &state);
  return state == BST_CHECKED;
}

std::wstring ReadCaption(const std::wstring& caption) {
  std::wstring read;
  for (size_t i = 0; i < caption.size(); ++i) {
    // An ampersand skips to the next character, which is kept as it is: "&&x" reads "&x". A lone
    // trailing "&" is kept, since nothing follows it.
    if (caption[i] == L'&' && i + 1 < caption.size()) ++i;
    read += caption[i];
  }
  return read;
}

HWND PushButtonReading(HWND window, const std::wstring& caption) {
  for (HWND child : ChildControls(window)) {
    // The comparison is exact after ReadCaption, so the caption "Help" finds a button captioned
    // "&Help". The first match in ChildControls order wins.
    if (IsPushButton(child) && IsShown(child) && ReadCaption(WindowText(child)) == caption) {
      return child;
    }
  }
  return nullptr;
}

HWND CheckBoxBeginning(HWND window, const std::wstring& start) {
  for (HWND child : ChildControls(window)) {
    // This matches on the raw caption, ampersands included, and is case-sensitive.
    if (IsCheckBox(child) && IsShown(child) && WindowText(child).starts_with(start)) return child;
  }
  return nullptr;
}
