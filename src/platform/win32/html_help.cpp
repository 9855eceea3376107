#include "platform/win32/html_help.h"

#include "platform/win32/system_library.h"

namespace win32 {
namespace {

HtmlHelpFunction g_htmlHelp = nullptr;
bool g_tried = false;

// The help viewer's windows live as long as the process, so the library
// stays loaded once it is.
HtmlHelpFunction LoadHtmlHelp() {
  return SystemFunction<HtmlHelpFunction>(LoadSystemLibrary(L"hhctrl.ocx"), "HtmlHelpW");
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
