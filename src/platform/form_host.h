#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/handles.h"

namespace platform {

enum class ControlKind { CheckBox, Button, Label, TextBox };

// One control of a form, positioned in twips as the form was designed.
struct ControlDesign {
  std::string name;
  ControlKind kind = ControlKind::Label;
  int left = 0, top = 0, width = 0, height = 0;
  std::string caption;
  int tabIndex = 0;
  bool isDefault = false;          // the button Enter presses
  bool isCancel = false;           // the button Esc presses
  bool multiLineReadOnly = false;  // a read-only text box with a vertical scroll bar
};

// A whole form as designed: caption, client size in twips, font and controls.
struct FormDesign {
  std::string caption;
  int width = 0, height = 0;
  std::string fontName;
  int fontPoints = 9;
  std::vector<ControlDesign> controls;
};

// Where the host sends what the user does to the form.
class FormEvents {
 public:
  virtual ~FormEvents() = default;
  virtual void OnClick(const std::string& control) noexcept = 0;
  // A key pressed on the form or any of its controls; shift: 1 Shift, 2 Ctrl, 4 Alt.
  // Setting keyCode to 0 swallows the key: the control does not get it.
  virtual void OnKeyDown(int& keyCode, int shift) noexcept = 0;
  // The form is being closed (close box, Alt+F4, Esc without a cancel button).
  virtual void OnClose() noexcept = 0;
};

// Where the form's window stands, outer edges, in twips.
struct FormPlacement {
  int left = 0, top = 0, width = 0, height = 0;
};

// Realises the program's one form as a real window and keeps it in step.
class FormHost {
 public:
  virtual ~FormHost() = default;

  // Creates the form's window hidden and routes its events; nullopt when it cannot be made.
  [[nodiscard]] virtual std::optional<WindowHandle> Create(const FormDesign& design,
                                                           FormEvents& events) noexcept = 0;
  // Shows or hides a control, or the form itself when control is "".
  virtual void SetVisible(const std::string& control, bool visible) noexcept = 0;
  // Enables or disables a control.
  virtual void SetEnabled(const std::string& control, bool enabled) noexcept = 0;
  // Ticks or clears a check box.
  virtual void SetChecked(const std::string& control, bool checked) noexcept = 0;
  // Whether a check box is ticked.
  [[nodiscard]] virtual bool IsChecked(const std::string& control) noexcept = 0;
  // Sets the caption or text of a control, or of the form when control is "".
  virtual void SetCaption(const std::string& control, const std::string& text) noexcept = 0;
  // Where the window stands now (the host centres it on the screen when made).
  virtual FormPlacement Placement() noexcept = 0;
  // Destroys the window; the host's message loop then ends.
  virtual void Destroy() noexcept = 0;
  // Runs the message loop until the window is destroyed; returns at once when there is none.
  virtual void RunUntilClosed() noexcept = 0;
};

}  // namespace platform
