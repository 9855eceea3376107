/*
 * Declares the Win32 windowing service, which covers named mutexes, finding, arranging and
 * activating windows, window properties and screen scale. ScreenTwipsPerPixel is a free function
 * so it can be used without a Win32Windowing object; TwipsPerPixel simply forwards to it.
 */
#pragma once
#include "platform/windowing.h"

namespace win32 {

class Win32Windowing final : public platform::Windowing {
 public:
  // The outcome separates created, already existing and the failure kinds, and the handle is 0
  // only when creation failed.
  platform::MutexCreation CreateMutex(const std::string& name,
                                      bool initiallyOwned) noexcept override;
  void CloseHandle(platform::KernelHandle handle) noexcept override;
  // visit returns true to continue, and the walk stops at its first false or exception.
  void EnumTopLevelWindows(const std::function<bool(platform::WindowHandle, long)>& visit,
                           long value) noexcept override;
  bool SetProp(platform::WindowHandle window, const std::string& name,
               std::intptr_t data) noexcept override;
  std::intptr_t GetProp(platform::WindowHandle window, const std::string& name) noexcept override;
  bool IsIconic(platform::WindowHandle window) noexcept override;
  void ShowWindow(platform::WindowHandle window, int command) noexcept override;
  platform::WindowHandle ForegroundWindow() noexcept override;
  std::uint32_t WindowThreadId(platform::WindowHandle window) noexcept override;
  bool AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) noexcept override;
  bool SetForegroundWindow(platform::WindowHandle window) noexcept override;
  std::optional<platform::WindowHandle> FindWindowByClass(
      const std::string& className) noexcept override;
  // insertAfter passes straight through as the system's HWND value, so special positions keep
  // their system numbers.
  bool SetWindowPos(platform::WindowHandle window, std::intptr_t insertAfter, int x, int y, int cx,
                    int cy, std::uint32_t flags) noexcept override;
  std::pair<int, int> TwipsPerPixel() noexcept override;
};

// The screen's twips per pixel, horizontal and vertical; 15 when there is no screen to ask.
std::pair<int, int> ScreenTwipsPerPixel();

}  // namespace win32
