#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/handles.h"

namespace platform {

inline constexpr int kSwRestore = 9;

// What creating a named mutex came to.
struct MutexCreation {
  enum class Outcome {
    Created,         // this process made it
    AlreadyExisted,  // another holder has it; handle is one more handle to it
    AccessDenied,    // it exists, held where this user may not open it
    OtherObject,     // the name is held by an object of another kind (an event, ...)
    OutOfResources,  // the system has no memory or resources left for it
    Failed,          // any other failure
  };
  Outcome outcome = Outcome::Failed;
  KernelHandle handle = 0;  // this process's handle, 0 when none
};

// Top-level windows, window properties and named mutexes.
class Windowing {
 public:
  virtual ~Windowing() = default;

  // Creates a named mutex, initially owned when asked, or tells that it exists.
  [[nodiscard]] virtual MutexCreation CreateMutex(const std::string& name,
                                                  bool initiallyOwned) noexcept = 0;
  // Closes a kernel handle.
  virtual void CloseHandle(KernelHandle handle) noexcept = 0;
  // Calls visit(window, value) for each top-level window until it returns false.
  virtual void EnumTopLevelWindows(const std::function<bool(WindowHandle, long)>& visit,
                                   long value) noexcept = 0;
  // Sets the named property of a window.
  [[nodiscard]] virtual bool SetProp(WindowHandle window, const std::string& name,
                                     std::intptr_t data) noexcept = 0;
  // The named property of a window, 0 when absent.
  virtual std::intptr_t GetProp(WindowHandle window, const std::string& name) noexcept = 0;
  // Whether the window is minimised.
  [[nodiscard]] virtual bool IsIconic(WindowHandle window) noexcept = 0;
  // Shows the window with a show command (kSwRestore, ...).
  virtual void ShowWindow(WindowHandle window, int command) noexcept = 0;
  // The foreground window, 0 when none.
  virtual WindowHandle ForegroundWindow() noexcept = 0;
  // The id of the thread that created the window.
  virtual std::uint32_t WindowThreadId(WindowHandle window) noexcept = 0;
  // Attaches (or detaches) the input of one thread to another's.
  [[nodiscard]] virtual bool AttachThreadInput(std::uint32_t from, std::uint32_t to,
                                               bool attach) noexcept = 0;
  // Asks the system to make the window the foreground window; its answer.
  [[nodiscard]] virtual bool SetForegroundWindow(WindowHandle window) noexcept = 0;
  // A top-level window of the class, any title; nullopt when there is none.
  [[nodiscard]] virtual std::optional<WindowHandle> FindWindowByClass(
      const std::string& className) noexcept = 0;
  // Places a window (SetWindowPos); insertAfter -1 means topmost.
  [[nodiscard]] virtual bool SetWindowPos(WindowHandle window, std::intptr_t insertAfter, int x,
                                          int y, int cx, int cy, std::uint32_t flags) noexcept = 0;
  // The screen's twips per pixel, horizontal and vertical, from its DPI.
  virtual std::pair<int, int> TwipsPerPixel() noexcept = 0;
};

}  // namespace platform
