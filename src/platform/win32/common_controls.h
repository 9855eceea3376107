#pragma once

namespace win32 {

// The common controls, loaded when the first window that shows them is
// made (the form, a message box), not at the start: their start-up loads
// the theme and the display, which a run that shows nothing never needs.
// Once loaded they stay for the rest of the process.
void LoadCommonControls() noexcept;

}  // namespace win32
