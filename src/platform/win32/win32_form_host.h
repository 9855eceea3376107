#pragma once
#include "platform/form_host.h"
#include "platform/win32/win32.h"

namespace win32 {

// The program's one form as a plain top-level window. Its controls have no
// windows yet, so the calls about a control do nothing.
class Win32FormHost final : public platform::FormHost {
 public:
  Win32FormHost() = default;
  Win32FormHost(const Win32FormHost&) = delete;
  Win32FormHost& operator=(const Win32FormHost&) = delete;
  ~Win32FormHost() override;

  std::optional<platform::WindowHandle> Create(const platform::FormSpec& spec,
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
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void KeyDown(int keyCode);

  HWND window_ = nullptr;
  platform::FormEvents* events_ = nullptr;
  std::string cancelControl_;
};

}  // namespace win32
