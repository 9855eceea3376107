#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/form_host.h"

// The program's one form. It exists from early in start-up on, but its
// window is made only when the dialog is wanted: a run that shows no dialog
// makes no window. Its message boxes need none; they have no owner.
class FrmSetup : public platform::FormEvents {
 public:
  // The form's window; the first call makes it, marks it as this copy's and
  // runs Form_Load.
  platform::WindowHandle hWnd();
  // Whether the window has been made.
  [[nodiscard]] bool HasWindow() const { return window_.has_value(); }

  // A modal message box; an empty title means the application title.
  std::int16_t DispMsg(const std::string& strMsg, const long& Buttons, const std::string& strTitle);
  // The same with a Help button opening lContext of strHelpFile.
  std::int16_t DispMsgAndHelp(const std::string& strMsg, const long& Buttons,
                              const std::string& strTitle, const std::string& strHelpFile,
                              const long& lContext);

  // Makes the window if need be and decides what the boxes show; false when
  // the dialog is not to be shown.
  [[nodiscard]] bool InitDialog();

  void Form_Load();
  void Form_Unload();
  void Form_KeyDown(int& KeyCode, const int& Shift);
  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdHelp_Click();

  void OnClick(const std::string& control) noexcept override;
  void OnKeyDown(int& keyCode, int shift) noexcept override;
  void OnClose() noexcept override;

  // While one of its events is handled the form must not go: a box shown by
  // OK's operations lets a close request in, and the operations still run.
  [[nodiscard]] bool InEvent() const { return eventDepth_ > 0; }
  void UnloadAfterEvent() { unloadPending_ = true; }

 private:
  template <typename Work>
  void HandleEvent(Work&& work) noexcept;

  std::optional<platform::WindowHandle> window_;
  int eventDepth_ = 0;
  bool unloadPending_ = false;
};

// The form, created on first use.
FrmSetup& frmSetup();
// Whether the form exists now.
[[nodiscard]] bool FrmSetupLoaded();
// Unloads the form if it exists: Form_Unload runs, the window (if it was
// made) and the object go.
void UnloadFrmSetup();
