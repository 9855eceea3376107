#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/form_host.h"

// The program's one form. It exists from early in start-up on, hidden until
// the dialog is wanted, so that the single-instance mark has a window to live
// on and message boxes have an owner whether or not the dialog is shown.
class FrmSetup : public platform::FormEvents {
 public:
  // The form's window; the first call creates it, which runs Form_Load.
  platform::WindowHandle hWnd();

  // A modal message box; an empty title means the application title.
  std::int16_t DispMsg(const std::string& strMsg, const long& Buttons, const std::string& strTitle);
  // The same with a Help button opening lContext of strHelpFile.
  std::int16_t DispMsgAndHelp(const std::string& strMsg, const long& Buttons,
                              const std::string& strTitle, const std::string& strHelpFile,
                              const long& lContext);

  // Decides what the boxes show; false when the dialog is not to be shown.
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
// Unloads the form if it exists: Form_Unload runs, the window and the object go.
void UnloadFrmSetup();
