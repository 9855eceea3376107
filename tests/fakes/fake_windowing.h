#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "faults.h"
#include "platform/windowing.h"

namespace fakes {

// Top-level windows of every process on the fake desktop, and named mutexes.
class FakeWindowing : public platform::Windowing {
 public:
  explicit FakeWindowing(Faults& faults) : faults_(faults) {}

  struct Window {
    platform::WindowHandle handle = 0;
    std::uint32_t threadId = 0;
    std::string className;
    bool iconic = false;
    bool visible = true;
    bool topmost = false;
    int x = 0, y = 0, width = 0, height = 0;     // pixels
    std::map<std::string, std::intptr_t> props;  // by folded name
  };
  // Test set-up: a window of some process, shown; returns its handle.
  platform::WindowHandle AddWindow(std::uint32_t threadId, const std::string& className = "");
  void RemoveWindow(platform::WindowHandle handle);
  Window* Get(platform::WindowHandle handle);
  // A mutex some other process holds.
  void AddMutex(const std::string& name) { ++mutexes_[name]; }
  bool MutexExists(const std::string& name) const { return mutexes_.count(name) > 0; }
  // Mutexes another user's copy holds: they cannot be opened from here.
  std::set<std::string> othersMutexes;
  // Names held by objects of another kind (an event): no mutex can have them.
  std::set<std::string> otherObjects;
  // The system has no resources left for a new mutex.
  bool outOfResources = false;
  std::size_t OpenHandleCount() const { return handles_.size(); }

  bool refuseForeground = false;
  // As Windows keeps the foreground from a program the user is not working
  // in: while locked, the foreground goes only to a window whose thread has
  // its input attached to the foreground window's thread.
  bool foregroundLocked = false;
  // The attached threads' input, as (from, to) pairs.
  std::set<std::pair<std::uint32_t, std::uint32_t>> attached;
  platform::WindowHandle foreground = 0;
  std::vector<std::string> calls;  // "restore 0x..", "attach a b", "detach a b", "foreground 0x.."
  std::pair<int, int> twipsPerPixel{15, 15};

  platform::MutexCreation CreateMutex(const std::string& name,
                                      bool initiallyOwned) noexcept override;
  void CloseHandle(platform::KernelHandle handle) noexcept override;
  void EnumTopLevelWindows(const std::function<bool(platform::WindowHandle, long)>& visit,
                           long value) noexcept override;
  bool SetProp(platform::WindowHandle window, const std::string& name,
               std::intptr_t data) noexcept override;
  std::intptr_t GetProp(platform::WindowHandle window, const std::string& name) noexcept override;
  bool IsIconic(platform::WindowHandle window) noexcept override;
  void ShowWindow(platform::WindowHandle window, int command) noexcept override;
  platform::WindowHandle ForegroundWindow() noexcept override {
    return faults_.ShouldFail(Operation::WindowingForegroundWindow) ? 0 : foreground;
  }
  std::uint32_t WindowThreadId(platform::WindowHandle window) noexcept override;
  bool AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) noexcept override;
  bool SetForegroundWindow(platform::WindowHandle window) noexcept override;
  std::optional<platform::WindowHandle> FindWindowByClass(
      const std::string& className) noexcept override;
  bool SetWindowPos(platform::WindowHandle window, std::intptr_t insertAfter, int x, int y, int cx,
                    int cy, std::uint32_t flags) noexcept override;
  std::pair<int, int> TwipsPerPixel() noexcept override {
    faults_.Record(Operation::WindowingTwipsPerPixel);
    return twipsPerPixel;
  }

 private:
  Faults& faults_;
  std::vector<Window> windows_;         // in z-order, top first
  std::map<std::string, int> mutexes_;  // name -> open handles
  std::map<platform::KernelHandle, std::string> handles_;
  platform::WindowHandle nextWindow_ = 0x1000;
  platform::KernelHandle nextHandle_ = 0x40;
};

}  // namespace fakes
