#include "platform/win32/win32_message_boxes.h"

#include "platform/win32/common_controls.h"
#include "platform/win32/html_help.h"
#include "platform/win32/win32.h"

namespace win32 {
namespace {

// The box's help callback learns only the context number, so the file of the
// box being shown waits here; boxes are modal, so there is one at a time.
std::wstring g_boxHelpFile;

// Called by the system inside the box: nothing may escape back into it.
void CALLBACK OpenBoxHelp(LPHELPINFO info) {
  try {
    if (const HtmlHelpFunction htmlHelp = HtmlHelpEntry()) {
      htmlHelp(GetDesktopWindow(), g_boxHelpFile.c_str(), kHelpContext, info->dwContextId);
    }
  } catch (...) {
    // Help that cannot be opened leaves the box as it is.
  }
}

}  // namespace

int Win32MessageBoxes::Show(const std::string& text, const std::string& title, std::uint32_t style,
                            const std::string& helpFile, long helpContext) noexcept {
  LoadCommonControls();  // the box's buttons are the common controls' too
  const std::wstring wideText = ToUtf16(text);
  const std::wstring wideTitle = ToUtf16(title);
  MSGBOXPARAMSW box{};
  box.cbSize = sizeof box;
  box.hwndOwner = GetActiveWindow();
  box.lpszText = wideText.c_str();
  box.lpszCaption = wideTitle.c_str();
  box.dwStyle = style;
  if (!helpFile.empty()) {
    g_boxHelpFile = ToUtf16(helpFile);
    box.dwContextHelpId = static_cast<DWORD_PTR>(helpContext);
    box.lpfnMsgBoxCallback = OpenBoxHelp;
  }
  return MessageBoxIndirectW(&box);
}

bool Win32MessageBoxes::ShowHelpContext(const std::string& helpFile, long helpContext) noexcept {
  const HtmlHelpFunction htmlHelp = HtmlHelpEntry();
  if (htmlHelp == nullptr) return false;
  return htmlHelp(GetDesktopWindow(), ToUtf16(helpFile).c_str(), kHelpContext,
                  static_cast<DWORD_PTR>(helpContext)) != nullptr;
}

// Nothing to close when help was never opened, and no reason to load it then.
void Win32MessageBoxes::CloseAllHelp() noexcept {
  if (HtmlHelpLoaded()) HtmlHelpEntry()(nullptr, nullptr, kHelpCloseAll, 0);
}

}  // namespace win32
