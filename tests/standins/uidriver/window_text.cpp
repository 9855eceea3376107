/*
 * Reads a window's text and class name from the window itself. The text is asked for through
 * messages with a timeout, so this also works for other processes' controls.
 */
#include "window_text.h"

namespace {

// A hung window gives "" rather than a hung driver.
constexpr UINT kTextTimeoutMs = 2000;

}  // namespace

std::wstring WindowText(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kTextTimeoutMs,
                           &length)) {
    return L"";
  }
  // The extra character leaves room for the null that WM_GETTEXT writes. copied excludes it, so
  // the resize trims it off.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                           SMTO_ABORTIFHUNG, kTextTimeoutMs, &copied)) {
    return L"";
  }
  text.resize(copied);
  return text;
}

std::wstring ClassName(HWND window) {
  wchar_t name[256] = {};
  // Names longer than 255 characters are cut short.
  GetClassNameW(window, name, 256);
  return name;
}
