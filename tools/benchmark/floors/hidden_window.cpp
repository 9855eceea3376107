// What a window costs by itself: one hidden top-level window with the set-up
// form's styles, made and destroyed, and nothing else.
#include <windows.h>

namespace {

constexpr wchar_t kClassName[] = L"BenchHiddenWindow";

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kClassName;
  if (!RegisterClassExW(&windowClass)) return 1;
  const HWND window =
      CreateWindowExW(WS_EX_DLGMODALFRAME, kClassName, L"", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                      0, 0, 300, 330, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  DestroyWindow(window);
  return 0;
}
