#pragma once
// The child windows that realise a form's controls, and the one font they share.
#include <optional>
#include <string>
#include <vector>

#include "platform/form_host.h"
#include "platform/win32/screen_dpi.h"
#include "platform/win32/win32.h"

namespace win32 {

using UniqueFont = Unique<NullInvalidTraits<HFONT, &DeleteObject>>;

// Control ids count up from here in tab order: the first control is 100.
inline constexpr int kFirstControlId = 100;

// One control of the form as a child window.
struct ControlWindow {
  platform::ControlDesign design;
  HWND window = nullptr;
};

// The form's font at the screen's resolution; null when it cannot be made.
UniqueFont CreateFormFont(const std::string& faceName, int points, const ScreenDpi& dpi);

// Creates the controls of design as children of form, in tab order, each at its
// designed place scaled to dpi and in font; nullopt when one cannot be made.
std::optional<std::vector<ControlWindow>> CreateControls(HWND form,
                                                         const platform::FormDesign& design,
                                                         const ScreenDpi& dpi, HFONT font);

}  // namespace win32
