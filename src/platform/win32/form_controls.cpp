#include "platform/win32/form_controls.h"

#include <algorithm>

namespace win32 {
namespace {

using platform::ControlDesign;
using platform::ControlKind;

// Asked for with the Japanese character set, so that a system without this
// face substitutes one that has Japanese glyphs.
constexpr char kJapaneseFace[] = "ＭＳ Ｐゴシック";

constexpr DWORD kNoteStyle = ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL;

struct WindowKind {
  const wchar_t* className;
  DWORD style;
  DWORD exStyle;
};

// Labels keep "&" as the access-key marker, like the buttons, and wrap their words.
WindowKind KindOf(const ControlDesign& design) {
  switch (design.kind) {
    case ControlKind::CheckBox:
      return {L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0};
    case ControlKind::Button:
      return {L"BUTTON",
              static_cast<DWORD>(design.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP,
              0};
    case ControlKind::Label:
      return {L"STATIC", SS_LEFT, 0};
    case ControlKind::TextBox:
      return {L"EDIT", (design.multiLineReadOnly ? kNoteStyle : ES_AUTOHSCROLL) | WS_TABSTOP,
              WS_EX_CLIENTEDGE};
  }
  return {L"STATIC", SS_LEFT, 0};
}

std::vector<ControlDesign> InTabOrder(std::vector<ControlDesign> controls) {
  std::stable_sort(
      controls.begin(), controls.end(),
      [](const ControlDesign& a, const ControlDesign& b) { return a.tabIndex < b.tabIndex; });
  return controls;
}

HWND CreateControl(HWND form, const ControlDesign& design, int id, bool startsGroup,
                   const ScreenDpi& dpi, HFONT font) {
  const WindowKind kind = KindOf(design);
  const DWORD style = WS_CHILD | WS_VISIBLE | kind.style | (startsGroup ? WS_GROUP : 0);
  const HWND control = CreateWindowExW(
      kind.exStyle, kind.className, ToUtf16(design.caption).c_str(), style,
      TwipsToPixels(design.left, dpi.x), TwipsToPixels(design.top, dpi.y),
      TwipsToPixels(design.width, dpi.x), TwipsToPixels(design.height, dpi.y), form,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (control) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

}  // namespace

// Each face with its own character set: asked for in the system's (the
// default), a face that lacks it may be passed over for one that has it,
// and English texts on a Japanese system would be drawn in a Japanese font.
UniqueFont CreateFormFont(const std::string& faceName, int points, const ScreenDpi& dpi) {
  const BYTE charset = faceName == kJapaneseFace ? SHIFTJIS_CHARSET : ANSI_CHARSET;
  return UniqueFont(CreateFontW(-MulDiv(points, dpi.y, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH | FF_DONTCARE, ToUtf16(faceName).c_str()));
}

// Windows are created in tab order because the dialog manager's Tab walks the
// children in the order they were made. Each run of controls of one kind is
// a group, so the arrow keys move among the buttons or among the check boxes.
std::optional<std::vector<ControlWindow>> CreateControls(HWND form,
                                                         const platform::FormDesign& design,
                                                         const ScreenDpi& dpi, HFONT font) {
  std::vector<ControlWindow> windows;
  for (const ControlDesign& control : InTabOrder(design.controls)) {
    const int id = kFirstControlId + static_cast<int>(windows.size());
    const bool startsGroup = windows.empty() || windows.back().design.kind != control.kind;
    const HWND window = CreateControl(form, control, id, startsGroup, dpi, font);
    if (window == nullptr) return std::nullopt;
    windows.push_back({control, window});
  }
  return windows;
}

}  // namespace win32
