#include "platform/win32/win32_form_host.h"

#include <algorithm>

#include "platform/win32/win32_windowing.h"

namespace win32 {
namespace {

constexpr wchar_t kFormClass[] = L"LinkPrepSetupForm";
// A fixed dialog: it can be moved and closed, not resized, minimised or maximised.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

bool RegisterFormClass(WNDPROC procedure) {
  WNDCLASSEXW formClass{};
  formClass.cbSize = sizeof formClass;
  formClass.lpfnWndProc = procedure;
  formClass.hInstance = GetModuleHandleW(nullptr);
  formClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  formClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  formClass.lpszClassName = kFormClass;
  return RegisterClassExW(&formClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// The window's outer rectangle for a client area designed in twips, centred
// in the work area of the primary screen.
RECT FormRectangle(const platform::FormSpec& spec) {
  const auto [twipsX, twipsY] = ScreenTwipsPerPixel();
  RECT frame{0, 0, spec.width / twipsX, spec.height / twipsY};
  AdjustWindowRectEx(&frame, kFormStyle, FALSE, 0);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  RECT workArea{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
  const int left = workArea.left + std::max(0L, (workArea.right - workArea.left - width) / 2);
  const int top = workArea.top + std::max(0L, (workArea.bottom - workArea.top - height) / 2);
  return {left, top, left + width, top + height};
}

int ShiftState() {
  return (GetKeyState(VK_SHIFT) < 0 ? 1 : 0) | (GetKeyState(VK_CONTROL) < 0 ? 2 : 0) |
         (GetKeyState(VK_MENU) < 0 ? 4 : 0);
}

}  // namespace

Win32FormHost::~Win32FormHost() { Destroy(); }

std::optional<platform::WindowHandle> Win32FormHost::Create(const platform::FormSpec& spec,
                                                            platform::FormEvents& events) noexcept {
  Destroy();
  if (!RegisterFormClass(WindowProcedure)) return std::nullopt;
  const auto cancel = std::find_if(spec.controls.begin(), spec.controls.end(),
                                   [](const platform::ControlSpec& c) { return c.isCancel; });
  cancelControl_ = cancel == spec.controls.end() ? std::string() : cancel->name;
  const RECT place = FormRectangle(spec);
  const HWND window =
      CreateWindowExW(0, kFormClass, ToUtf16(spec.caption).c_str(), kFormStyle, place.left,
                      place.top, place.right - place.left, place.bottom - place.top, nullptr,
                      nullptr, GetModuleHandleW(nullptr), this);
  if (window == nullptr) return std::nullopt;
  window_ = window;
  events_ = &events;
  return reinterpret_cast<platform::WindowHandle>(window);
}

void Win32FormHost::SetVisible(const std::string& control, bool visible) noexcept {
  if (control.empty() && window_) ShowWindow(window_, visible ? SW_SHOW : SW_HIDE);
}

void Win32FormHost::SetEnabled(const std::string&, bool) noexcept {}

void Win32FormHost::SetChecked(const std::string&, bool) noexcept {}

bool Win32FormHost::IsChecked(const std::string&) noexcept { return false; }

void Win32FormHost::SetCaption(const std::string& control, const std::string& text) noexcept {
  if (control.empty() && window_) SetWindowTextW(window_, ToUtf16(text).c_str());
}

platform::FormPlacement Win32FormHost::Placement() noexcept {
  RECT frame{};
  if (window_ == nullptr || !GetWindowRect(window_, &frame)) return {};
  const auto [twipsX, twipsY] = ScreenTwipsPerPixel();
  return {frame.left * twipsX, frame.top * twipsY, (frame.right - frame.left) * twipsX,
          (frame.bottom - frame.top) * twipsY};
}

// Safe at any time, also from inside OnClose: the window goes, and with it
// every further event.
void Win32FormHost::Destroy() noexcept {
  events_ = nullptr;
  if (const HWND window = std::exchange(window_, nullptr)) DestroyWindow(window);
}

void Win32FormHost::RunUntilClosed() noexcept {
  MSG message;
  while (window_ != nullptr && GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

LRESULT CALLBACK Win32FormHost::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* host = reinterpret_cast<Win32FormHost*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Until Create has returned, and after Destroy, the window is on its own.
  if (host == nullptr || host->window_ != window) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return host->Handle(message, wParam, lParam);
}

// Closing is the program's decision: the close box only tells it, and the
// program destroys the form when it is ready.
LRESULT Win32FormHost::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND window = window_;
  switch (message) {
    case WM_CLOSE:
      events_->OnClose();
      return 0;
    case WM_KEYDOWN:
      KeyDown(static_cast<int>(wParam));
      return 0;
    case WM_NCDESTROY:
      // Destroyed by someone else: the message loop must still end.
      window_ = nullptr;
      events_ = nullptr;
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// The program sees every key first and may swallow it; Esc then presses the
// cancel button, or closes a form that has none.
void Win32FormHost::KeyDown(int keyCode) {
  events_->OnKeyDown(keyCode, ShiftState());
  if (keyCode != VK_ESCAPE || events_ == nullptr) return;
  if (cancelControl_.empty()) {
    events_->OnClose();
  } else {
    events_->OnClick(cancelControl_);
  }
}

}  // namespace win32
