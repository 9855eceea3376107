#include "platform/win32/win32_form_host.h"

#include <algorithm>

#include "platform/win32/common_controls.h"
#include "platform/win32/resource_ids.h"

namespace win32 {
namespace {

using platform::ControlKind;

constexpr wchar_t kFormClass[] = L"LinkPrepSetupForm";
// A fixed dialog: it can be moved and closed, not resized, minimised or maximised.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kFormExStyle = WS_EX_DLGMODALFRAME;

// The program's icon at the size the system draws it at, for its
// resolution; null when the program has none (a test program).
HICON ProgramIcon(int widthMetric, int heightMetric) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_LINKPREP),
                                       IMAGE_ICON, GetSystemMetrics(widthMetric),
                                       GetSystemMetrics(heightMetric), LR_SHARED));
}

// The dialog manager keeps its state in the window's extra bytes and does
// the dialog's keyboard work in DefDlgProc, so the form is a dialog in all
// but its class name: a box finder looking for "#32770" does not take it for
// a message box, and its controls stand where the design puts them to the
// pixel, not on a grid of dialog units.
bool RegisterFormClass(WNDPROC procedure) {
  WNDCLASSEXW formClass{};
  formClass.cbSize = sizeof formClass;
  formClass.lpfnWndProc = procedure;
  formClass.cbWndExtra = DLGWINDOWEXTRA;
  formClass.hInstance = GetModuleHandleW(nullptr);
  formClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  formClass.hIcon = ProgramIcon(SM_CXICON, SM_CYICON);
  formClass.hIconSm = ProgramIcon(SM_CXSMICON, SM_CYSMICON);
  formClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  formClass.lpszClassName = kFormClass;
  return RegisterClassExW(&formClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// The window's outer rectangle for a client area designed in twips, centred
// in the work area of the primary screen.
RECT FormRectangle(const platform::FormDesign& design, const ScreenDpi& dpi) {
  RECT frame{0, 0, TwipsToPixels(design.width, dpi.x), TwipsToPixels(design.height, dpi.y)};
  AdjustWindowRectEx(&frame, kFormStyle, FALSE, kFormExStyle);
  const LONG width = frame.right - frame.left;
  const LONG height = frame.bottom - frame.top;
  RECT workArea{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
  const LONG left = workArea.left + std::max(0L, (workArea.right - workArea.left - width) / 2);
  const LONG top = workArea.top + std::max(0L, (workArea.bottom - workArea.top - height) / 2);
  return {left, top, left + width, top + height};
}

int ShiftState() {
  return (GetKeyState(VK_SHIFT) < 0 ? 1 : 0) | (GetKeyState(VK_CONTROL) < 0 ? 2 : 0) |
         (GetKeyState(VK_MENU) < 0 ? 4 : 0);
}

LRESULT ButtonFaceBackground(HDC dc) {
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace

Win32FormHost::~Win32FormHost() { Destroy(); }

std::optional<platform::WindowHandle> Win32FormHost::Create(const platform::FormDesign& design,
                                                            platform::FormEvents& events) noexcept {
  Destroy();
  LoadCommonControls();
  if (!RegisterFormClass(WindowProcedure)) return std::nullopt;
  dpi_ = ReadScreenDpi();
  font_ = CreateFormFont(design.fontName, design.fontPoints, dpi_);
  const RECT place = FormRectangle(design, dpi_);
  const HWND window =
      CreateWindowExW(kFormExStyle, kFormClass, ToUtf16(design.caption).c_str(), kFormStyle,
                      place.left, place.top, place.right - place.left, place.bottom - place.top,
                      nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (window == nullptr) return std::nullopt;
  // A window with a dialog's frame shows no class icon in its title bar;
  // one set on the window it shows, and the taskbar takes the large one.
  SendMessageW(window, WM_SETICON, ICON_SMALL,
               reinterpret_cast<LPARAM>(ProgramIcon(SM_CXSMICON, SM_CYSMICON)));
  SendMessageW(window, WM_SETICON, ICON_BIG,
               reinterpret_cast<LPARAM>(ProgramIcon(SM_CXICON, SM_CYICON)));
  window_ = window;
  events_ = &events;
  if (!CreateControlWindows(design)) {
    Destroy();
    return std::nullopt;
  }
  return reinterpret_cast<platform::WindowHandle>(window);
}

bool Win32FormHost::CreateControlWindows(const platform::FormDesign& design) {
  auto controls = CreateControls(window_, design, dpi_, font_.Get());
  if (!controls) return false;
  controls_ = std::move(*controls);
  for (const ControlWindow& control : controls_) {
    if (control.design.isDefault)
      SendMessageW(window_, DM_SETDEFID, GetDlgCtrlID(control.window), 0);
  }
  return true;
}

void Win32FormHost::SetVisible(const std::string& control, bool visible) noexcept {
  const HWND window = control.empty() ? window_ : WindowOf(control);
  if (window) ShowWindow(window, visible ? SW_SHOW : SW_HIDE);
}

void Win32FormHost::SetEnabled(const std::string& control, bool enabled) noexcept {
  if (const HWND window = WindowOf(control)) EnableWindow(window, enabled);
}

void Win32FormHost::SetChecked(const std::string& control, bool checked) noexcept {
  if (const HWND window = WindowOf(control)) {
    SendMessageW(window, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

bool Win32FormHost::IsChecked(const std::string& control) noexcept {
  const HWND window = WindowOf(control);
  return window && SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32FormHost::SetCaption(const std::string& control, const std::string& text) noexcept {
  const HWND window = control.empty() ? window_ : WindowOf(control);
  if (window) SetWindowTextW(window, ToUtf16(text).c_str());
}

platform::FormPlacement Win32FormHost::Placement() noexcept {
  RECT frame{};
  if (window_ == nullptr || !GetWindowRect(window_, &frame)) return {};
  return {PixelsToTwips(frame.left, dpi_.x), PixelsToTwips(frame.top, dpi_.y),
          PixelsToTwips(frame.right - frame.left, dpi_.x),
          PixelsToTwips(frame.bottom - frame.top, dpi_.y)};
}

// Safe at any time, also from inside an event: the window goes, and with it
// every further event.
void Win32FormHost::Destroy() noexcept {
  if (const HWND window = std::exchange(window_, nullptr)) DestroyWindow(window);
  Forget();
}

void Win32FormHost::Forget() {
  window_ = nullptr;
  events_ = nullptr;
  controls_.clear();
  font_.Reset();
}

// The program sees every key first, whichever control has the focus, and
// may swallow it; only then does the dialog manager act on Tab, the arrows,
// Enter, Esc and the access keys.
void Win32FormHost::RunUntilClosed() noexcept {
  MSG message;
  while (window_ != nullptr && GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (!KeyGoesOn(message)) continue;
    AimButtonKeysAtForm(message);
    if (window_ != nullptr && IsDialogMessageW(window_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// False when the message is a key on the form that the program swallowed.
bool Win32FormHost::KeyGoesOn(const MSG& message) noexcept {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return true;
  if (window_ == nullptr || (message.hwnd != window_ && !IsChild(window_, message.hwnd))) {
    return true;
  }
  int keyCode = static_cast<int>(message.wParam);
  events_->OnKeyDown(keyCode, ShiftState());
  return keyCode != 0;
}

// A multi-line text box would take Enter and Esc for itself; on the form
// they always mean the default and the cancel button.
void Win32FormHost::AimButtonKeysAtForm(MSG& message) const {
  if (message.message != WM_KEYDOWN) return;
  if (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE) return;
  const ControlWindow* control = Find(message.hwnd);
  if (control && control->design.kind == ControlKind::TextBox) message.hwnd = window_;
}

LRESULT CALLBACK Win32FormHost::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                                LPARAM lParam) noexcept {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* host = reinterpret_cast<Win32FormHost*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Until Create has made the window, and after Destroy, it is on its own.
  if (host == nullptr || host->window_ != window) {
    return DefDlgProcW(window, message, wParam, lParam);
  }
  return host->Handle(message, wParam, lParam);
}

// Closing is the program's decision: the close box only tells it, and the
// program destroys the form when it is ready.
LRESULT Win32FormHost::Handle(UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  const HWND window = window_;
  switch (message) {
    case WM_CLOSE:
      events_->OnClose();
      return 0;
    case WM_COMMAND:
      Command(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_GETFONT:
      // The dialog manager keeps a font only for forms made from a template.
      return reinterpret_cast<LRESULT>(font_.Get());
    case WM_HELP:
      return TRUE;  // F1 is the program's, through its key handler
    case WM_CTLCOLORSTATIC: {
      const ControlWindow* control = Find(reinterpret_cast<HWND>(lParam));
      if (control && control->design.kind == ControlKind::TextBox) {
        return ButtonFaceBackground(reinterpret_cast<HDC>(wParam));
      }
      break;
    }
    case WM_NCDESTROY:
      // Destroyed by someone else: the message loop must still end.
      Forget();
      break;
  }
  return DefDlgProcW(window, message, wParam, lParam);
}

// A push button was pressed: by click, Space, Enter or its access key. Esc
// comes as IDCANCEL from no control. Check boxes tick themselves.
void Win32FormHost::Command(WORD id, WORD code, HWND control) noexcept {
  const ControlWindow* pressed = Find(control);
  if (pressed == nullptr) {
    if (id == IDCANCEL) Cancel();
    return;
  }
  if (pressed->design.kind != ControlKind::Button || code != BN_CLICKED) return;
  // A copy: the program may destroy the form, and its controls, while it handles the click.
  const std::string name = pressed->design.name;
  events_->OnClick(name);
}

// Esc presses the cancel button, when it can be pressed, or closes a form without one.
void Win32FormHost::Cancel() noexcept {
  const auto cancel = std::find_if(controls_.begin(), controls_.end(),
                                   [](const ControlWindow& c) { return c.design.isCancel; });
  if (cancel == controls_.end()) {
    events_->OnClose();
  } else if (IsWindowEnabled(cancel->window)) {
    const std::string name = cancel->design.name;
    events_->OnClick(name);
  }
}

HWND Win32FormHost::WindowOf(const std::string& control) const {
  const auto found = std::find_if(controls_.begin(), controls_.end(),
                                  [&](const ControlWindow& c) { return c.design.name == control; });
  return found == controls_.end() ? nullptr : found->window;
}

const ControlWindow* Win32FormHost::Find(HWND window) const {
  const auto found = std::find_if(controls_.begin(), controls_.end(),
                                  [&](const ControlWindow& c) { return c.window == window; });
  return found == controls_.end() ? nullptr : &*found;
}

}  // namespace win32
