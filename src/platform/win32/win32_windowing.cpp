/*
 * Implements platform::Windowing over the Win32 window and kernel calls: named mutexes, top-level
 * window enumeration, window properties, show state, foreground and Z-order control, and screen
 * scale in twips. Window and kernel handles cross the interface as integers cast to and from the
 * Win32 types; the caller releases mutex handles through CloseHandle. EnumTopLevelWindows passes
 * its callback and value to the system in an Enumeration on its own stack, which VisitWindow reads
 * back for each window.
 */
#include "platform/win32/win32_windowing.h"

#include "platform/win32/win32.h"

namespace win32 {
namespace {

HWND ToHwnd(platform::WindowHandle window) { return reinterpret_cast<HWND>(window); }
platform::WindowHandle FromHwnd(HWND window) {
  return reinterpret_cast<platform::WindowHandle>(window);
}

// Holds only a reference to visit; this is valid because EnumWindows returns only after its last
// callback, so the stack object outlives every use.
struct Enumeration {
  const std::function<bool(platform::WindowHandle, long)>& visit;
  long value;
};

// No exception may cross back into the system: a failing visit ends the walk.
BOOL CALLBACK VisitWindow(HWND window, LPARAM context) {
  const auto& enumeration = *reinterpret_cast<const Enumeration*>(context);
  try {
    // Returning FALSE stops EnumWindows, so a visit that answers false ends the walk early.
    return enumeration.visit(FromHwnd(window), enumeration.value) ? TRUE : FALSE;
  } catch (...) {
    return FALSE;
  }
}

// Maps the error from a failed CreateMutexW to an outcome; for example ERROR_OUTOFMEMORY and
// ERROR_COMMITMENT_LIMIT both give OutOfResources, and any unlisted code gives Failed.
platform::MutexCreation::Outcome CreationFailure(DWORD error) {
  using Outcome = platform::MutexCreation::Outcome;
  switch (error) {
    case ERROR_ACCESS_DENIED:
      return Outcome::AccessDenied;
    case ERROR_INVALID_HANDLE:  // what CreateMutex says of a name another kind of object has
      return Outcome::OtherObject;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
    case ERROR_NO_SYSTEM_RESOURCES:
    case ERROR_COMMITMENT_LIMIT:
      return Outcome::OutOfResources;
    default:
      return Outcome::Failed;
  }
}

}  // namespace

// One call decides: a mutex that exists already, one this user may not even
// open (another user's or an elevated copy's), or a name held by something else.
platform::MutexCreation Win32Windowing::CreateMutex(const std::string& name,
                                                    bool initiallyOwned) noexcept {
  using Outcome = platform::MutexCreation::Outcome;
  // A null descriptor gives default security, and FALSE keeps the handle from being inherited by
  // child processes.
  SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, FALSE};
  const HANDLE mutex =
      CreateMutexW(&attributes, initiallyOwned ? TRUE : FALSE, ToUtf16(name).c_str());
  // This is read at once because, on success, ERROR_ALREADY_EXISTS is the only sign of an existing
  // mutex, and any later call could overwrite it.
  const DWORD error = GetLastError();
  if (mutex == nullptr) return {CreationFailure(error), 0};
  // AlreadyExisted still carries an open handle, which the caller must close just as with Created.
  return {error == ERROR_ALREADY_EXISTS ? Outcome::AlreadyExisted : Outcome::Created,
          reinterpret_cast<platform::KernelHandle>(mutex)};
}

void Win32Windowing::CloseHandle(platform::KernelHandle handle) noexcept {
  ::CloseHandle(reinterpret_cast<HANDLE>(handle));
}

void Win32Windowing::EnumTopLevelWindows(
    const std::function<bool(platform::WindowHandle, long)>& visit, long value) noexcept {
  Enumeration enumeration{visit, value};
  EnumWindows(VisitWindow, reinterpret_cast<LPARAM>(&enumeration));
}

bool Win32Windowing::SetProp(platform::WindowHandle window, const std::string& name,
                             std::intptr_t data) noexcept {
  return SetPropW(ToHwnd(window), ToUtf16(name).c_str(), reinterpret_cast<HANDLE>(data)) != FALSE;
}

std::intptr_t Win32Windowing::GetProp(platform::WindowHandle window,
                                      const std::string& name) noexcept {
  // A missing property and one stored as 0 both come back as 0.
  return reinterpret_cast<std::intptr_t>(GetPropW(ToHwnd(window), ToUtf16(name).c_str()));
}

bool Win32Windowing::IsIconic(platform::WindowHandle window) noexcept {
  return ::IsIconic(ToHwnd(window)) != FALSE;
}

void Win32Windowing::ShowWindow(platform::WindowHandle window, int command) noexcept {
  ::ShowWindow(ToHwnd(window), command);
}

platform::WindowHandle Win32Windowing::ForegroundWindow() noexcept {
  return FromHwnd(GetForegroundWindow());
}

std::uint32_t Win32Windowing::WindowThreadId(platform::WindowHandle window) noexcept {
  // Only the thread id is wanted, so the process-id out-parameter is null.
  return GetWindowThreadProcessId(ToHwnd(window), nullptr);
}

bool Win32Windowing::AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) noexcept {
  return ::AttachThreadInput(from, to, attach ? TRUE : FALSE) != FALSE;
}

bool Win32Windowing::SetForegroundWindow(platform::WindowHandle window) noexcept {
  return ::SetForegroundWindow(ToHwnd(window)) != FALSE;
}

std::optional<platform::WindowHandle> Win32Windowing::FindWindowByClass(
    const std::string& className) noexcept {
  const HWND window = FindWindowW(ToUtf16(className).c_str(), nullptr);
  if (window == nullptr) return std::nullopt;
  return FromHwnd(window);
}

// The numbers the program passes are the system's own: -1 is HWND_TOPMOST.
bool Win32Windowing::SetWindowPos(platform::WindowHandle window, std::intptr_t insertAfter, int x,
                                  int y, int cx, int cy, std::uint32_t flags) noexcept {
  return ::SetWindowPos(ToHwnd(window), reinterpret_cast<HWND>(insertAfter), x, y, cx, cy, flags) !=
         FALSE;
}

std::pair<int, int> Win32Windowing::TwipsPerPixel() noexcept { return ScreenTwipsPerPixel(); }

std::pair<int, int> ScreenTwipsPerPixel() {
  // Example: at 96 DPI, 1440 / 96 gives 15 twips per pixel and 144 DPI gives 10; integer division
  // truncates, so 200 DPI gives 7 rather than 7.2.
  constexpr int kTwipsPerInch = 1440;
  constexpr int kClassicDpi = 96;
  const HDC screen = GetDC(nullptr);
  // Without a screen DC, or when a reading is zero or less, 96 DPI is assumed so the division
  // never sees zero.
  const int dpiX = screen ? GetDeviceCaps(screen, LOGPIXELSX) : kClassicDpi;
  const int dpiY = screen ? GetDeviceCaps(screen, LOGPIXELSY) : kClassicDpi;
  // Only a DC that was actually obtained is released.
  if (screen) ReleaseDC(nullptr, screen);
  return {kTwipsPerInch / (dpiX > 0 ? dpiX : kClassicDpi),
          kTwipsPerInch / (dpiY > 0 ? dpiY : kClassicDpi)};
}

}  // namespace win32
