#pragma once
#include <vector>

#include "platform/form_host.h"
#include "platform/win32/form_controls.h"
#include "platform/win32/screen_dpi.h"
#include "platform/win32/win32.h"

namespace win32 {

// The program's one form as a top-level window of a dialog-like class, with
// a child window for every control. The dialog manager gives it the keyboard
// of a dialog; the message loop shows every key to the program first.
class Win32FormHost final : public platform::FormHost {
 public:
  Win32FormHost() = default;
  Win32FormHost(const Win32FormHost&) = delete;
  Win32FormHost& operator=(const Win32FormHost&) = delete;
  ~Win32FormHost() override;

  std::optional<platform::WindowHandle> Create(const platform::FormDesign& design,
                                               platform::FormEvents& events) noexcept override;
  void SetVisible(const std::string& control, bool visible) noexcept override;
  void SetEnabled(const std::string& control, bool enabled) noexcept override;
  void SetChecked(const std::string& control, bool checked) noexcept override;
  bool IsChecked(const std::string& control) noexcept override;
  void SetCaption(const std::string& control, const std::string& text) noexcept override;
  platform::FormPlacement Placement() noexcept override;
  void Destroy() noexcept override;
  void RunUntilClosed() noexcept override;

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam) noexcept;
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  bool CreateControlWindows(const platform::FormDesign& design);
  bool KeyGoesOn(const MSG& message) noexcept;
  void AimButtonKeysAtForm(MSG& message) const;
  void Command(WORD id, WORD code, HWND control) noexcept;
  void Cancel() noexcept;
  HWND WindowOf(const std::string& control) const;
  const ControlWindow* Find(HWND window) const;
  void Forget();

  HWND window_ = nullptr;
  platform::FormEvents* events_ = nullptr;
  std::vector<ControlWindow> controls_;
  UniqueFont font_;
  ScreenDpi dpi_;
};

}  // namespace win32
