#include "platform/win32/html_help.h"

#include <string>

namespace win32 {
namespace {

HtmlHelpFunction g_htmlHelp = nullptr;
bool g_tried = false;

// The help viewer's windows live as long as the process, so the library
// stays loaded once it is.
HtmlHelpFunction LoadHtmlHelp() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetSystemDirectoryW(path.data(), MAX_PATH));
  const HMODULE library = LoadLibraryW((path + L"\\hhctrl.ocx").c_str());
  if (library == nullptr) return nullptr;
  const FARPROC entry = GetProcAddress(library, "HtmlHelpW");
  return reinterpret_cast<HtmlHelpFunction>(reinterpret_cast<void (*)()>(entry));
}

}  // namespace

HtmlHelpFunction HtmlHelpEntry() {
  if (!g_tried) {
    g_tried = true;
    g_htmlHelp = LoadHtmlHelp();
  }
  return g_htmlHelp;
}

bool HtmlHelpLoaded() { return g_htmlHelp != nullptr; }

}  // namespace win32
