/*
 * Stands in for the platform windowing interface in tests, keeping fake top-level windows and a
 * count of open handles per mutex name. Each override reports to the shared Faults object, through
 * ShouldFail where a test may fail it and Record where it may not. Tests arrange the scene through
 * AddWindow and the public fields. The calls vector logs show, attach, detach and foreground
 * requests in order, refused ones included.
 */
#include "fake_windowing.h"

#include <algorithm>

namespace fakes {

namespace {
// Any other ShowWindow command counts as showing, and other SetWindowPos flag bits are ignored.
constexpr int kSwHide = 0;
constexpr std::uint32_t kSwpNoSize = 0x1;
constexpr std::uint32_t kSwpNoMove = 0x2;
constexpr std::uint32_t kSwpNoZOrder = 0x4;
constexpr std::uint32_t kSwpShowWindow = 0x40;
constexpr std::uint32_t kSwpHideWindow = 0x80;
constexpr std::intptr_t kTopmost = -1;
constexpr std::intptr_t kNotTopmost = -2;

// Adds a 0x prefix, so 0x1000 prints as "0x1000"; the C library prints zero as a plain "0".
std::string Hex(std::uintptr_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "%#zx", static_cast<std::size_t>(value));
  return text;
}
}  // namespace

// Handles count up by one and are never reused. The window is appended, so it comes last in
// enumeration and in class lookup.
platform::WindowHandle FakeWindowing::AddWindow(std::uint32_t threadId,
                                                const std::string& className) {
  Window window;
  window.handle = nextWindow_;
  window.threadId = threadId;
  window.className = className;
  windows_.push_back(window);
  return nextWindow_++;
}

void FakeWindowing::RemoveWindow(platform::WindowHandle handle) {
  std::erase_if(windows_, [&](const Window& w) { return w.handle == handle; });
}

// The pointer is invalidated by any later AddWindow or RemoveWindow.
FakeWindowing::Window* FakeWindowing::Get(platform::WindowHandle handle) {
  const auto found = std::find_if(windows_.begin(), windows_.end(),
                                  [&](const Window& w) { return w.handle == handle; });
  return found == windows_.end() ? nullptr : &*found;
}

// The checks run in this order, so an injected fault wins over every other outcome; each failure
// returns handle 0 and changes no count. Example: after AddMutex("m"), this answers AlreadyExisted
// and raises the count to 2.
platform::MutexCreation FakeWindowing::CreateMutex(const std::string& name, bool) noexcept {
  using Outcome = platform::MutexCreation::Outcome;
  if (faults_.ShouldFail(Operation::WindowingCreateMutex, name)) return {Outcome::Failed, 0};
  if (othersMutexes.count(name)) return {Outcome::AccessDenied, 0};
  if (otherObjects.count(name)) return {Outcome::OtherObject, 0};
  if (outOfResources) return {Outcome::OutOfResources, 0};
  const bool existed = mutexes_.count(name) > 0;
  ++mutexes_[name];
  handles_[nextHandle_] = name;
  return {existed ? Outcome::AlreadyExisted : Outcome::Created, nextHandle_++};
}

void FakeWindowing::CloseHandle(platform::KernelHandle handle) noexcept {
  faults_.Record(Operation::WindowingCloseHandle);
  const auto found = handles_.find(handle);
  if (found == handles_.end()) return;
  // Erased at zero so that MutexExists turns false once the last handle closes.
  if (--mutexes_[found->second] == 0) mutexes_.erase(found->second);
  handles_.erase(found);
}

void FakeWindowing::EnumTopLevelWindows(
    const std::function<bool(platform::WindowHandle, long)>& visit, long value) noexcept {
  if (faults_.ShouldFail(Operation::WindowingEnumTopLevelWindows)) return;
  // Copied first so that visit may add or remove windows without invalidating this loop.
  std::vector<platform::WindowHandle> handles;
  for (const Window& w : windows_) handles.push_back(w.handle);
  for (const auto handle : handles) {
    if (!visit(handle, value)) return;
  }
}

bool FakeWindowing::SetProp(platform::WindowHandle window, const std::string& name,
                            std::intptr_t data) noexcept {
  Window* w = Get(window);
  // The call is recorded even for an unknown window; folded names make "Tag" and "tag" the same
  // prop.
  if (faults_.ShouldFail(Operation::WindowingSetProp, name) || !w) return false;
  w->props[Folded(name)] = data;
  return true;
}

std::intptr_t FakeWindowing::GetProp(platform::WindowHandle window,
                                     const std::string& name) noexcept {
  Window* w = Get(window);
  if (faults_.ShouldFail(Operation::WindowingGetProp, name) || !w) return 0;
  const auto prop = w->props.find(Folded(name));
  // Zero means an injected failure, an unknown window or an unset prop alike.
  return prop == w->props.end() ? 0 : prop->second;
}

bool FakeWindowing::IsIconic(platform::WindowHandle window) noexcept {
  faults_.Record(Operation::WindowingIsIconic);
  Window* w = Get(window);
  return w && w->iconic;
}

void FakeWindowing::ShowWindow(platform::WindowHandle window, int command) noexcept {
  faults_.Record(Operation::WindowingShowWindow, std::to_string(command));
  calls.push_back("show " + std::to_string(command) + " " + Hex(window));
  Window* w = Get(window);
  if (!w) return;
  w->visible = command != kSwHide;
  if (command == platform::kSwRestore) w->iconic = false;
}

std::uint32_t FakeWindowing::WindowThreadId(platform::WindowHandle window) noexcept {
  if (faults_.ShouldFail(Operation::WindowingWindowThreadId)) return 0;
  Window* w = Get(window);
  return w ? w->threadId : 0;
}

bool FakeWindowing::AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) noexcept {
  calls.push_back((attach ? "attach " : "detach ") + std::to_string(from) + " " +
                  std::to_string(to));
  // No thread, or a thread to itself, cannot be attached.
  if (faults_.ShouldFail(Operation::WindowingAttachThreadInput) || from == 0 || to == 0 ||
      from == to) {
    return false;
  }
  // Pairs are directed: attaching (7, 9) does not attach (9, 7). Repeating an attach, or detaching
  // a pair that is not attached, returns false.
  if (attach) return attached.insert({from, to}).second;
  return attached.erase({from, to}) > 0;
}

bool FakeWindowing::SetForegroundWindow(platform::WindowHandle window) noexcept {
  calls.push_back("foreground " + Hex(window));
  const Window* target = Get(window);
  if (faults_.ShouldFail(Operation::WindowingSetForegroundWindow) || refuseForeground || !target) {
    return false;
  }
  const Window* current = Get(foreground);
  // The lock applies only when a known foreground window belongs to another thread. Example: with
  // the target on thread 7 and the foreground on thread 9, this succeeds only after
  // AttachThreadInput(7, 9, true).
  if (foregroundLocked && current && target->threadId != current->threadId &&
      !attached.contains({target->threadId, current->threadId})) {
    return false;
  }
  foreground = window;
  return true;
}

std::optional<platform::WindowHandle> FakeWindowing::FindWindowByClass(
    const std::string& className) noexcept {
  if (faults_.ShouldFail(Operation::WindowingFindWindowByClass, className)) return std::nullopt;
  for (const Window& w : windows_) {
    if (Folded(w.className) == Folded(className)) return w.handle;
  }
  return std::nullopt;
}

// The flags say which of the other arguments Windows takes.
bool FakeWindowing::SetWindowPos(platform::WindowHandle window, std::intptr_t insertAfter, int x,
                                 int y, int cx, int cy, std::uint32_t flags) noexcept {
  Window* w = Get(window);
  if (faults_.ShouldFail(Operation::WindowingSetWindowPos) || !w) return false;
  if (!(flags & kSwpNoMove)) {
    w->x = x;
    w->y = y;
  }
  if (!(flags & kSwpNoSize)) {
    w->width = cx;
    w->height = cy;
  }
  if (!(flags & kSwpNoZOrder) && (insertAfter == kTopmost || insertAfter == kNotTopmost)) {
    w->topmost = insertAfter == kTopmost;
  }
  if (flags & kSwpShowWindow) w->visible = true;
  // Applied after the show flag, so both flags together leave the window hidden.
  if (flags & kSwpHideWindow) w->visible = false;
  return true;
}

}  // namespace fakes
