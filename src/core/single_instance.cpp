#include "core/single_instance.h"

#include "core/global_settings.h"
#include "platform/platform.h"

bool CheckSingleInstance(const std::string& name) {
  GlobalSettings.InstanceName = name;
  auto& windowing = sys().windowing;
  using Outcome = platform::MutexCreation::Outcome;
  const platform::MutexCreation mutex = windowing.CreateMutex(name, true);
  if (mutex.outcome == Outcome::Created) {
    GlobalSettings.MutexHandle = mutex.handle;
    return true;
  }
  // A system out of resources must not keep the set-up from ever running:
  // this copy goes on as the only one, without the mutex.
  if (mutex.outcome == Outcome::OutOfResources) return true;
  // Another copy, or something holding the mutex's name (an event made to
  // switch the guard off): going on could run two copies at once.
  if (mutex.handle != 0) windowing.CloseHandle(mutex.handle);
  windowing.EnumTopLevelWindows(FindPrevInstanceWindow, 1);
  return false;
}

// A copy that found another one ends before it makes a window, so a window
// made after the check is always the only copy's.
void MarkInstanceWindow(platform::WindowHandle window) {
  if (GlobalSettings.InstanceName.empty()) return;
  // An unmarked window only means a later copy cannot bring this one forward.
  static_cast<void>(sys().windowing.SetProp(window, GlobalSettings.InstanceName, 1));
}

bool FindPrevInstanceWindow(platform::WindowHandle window, long) {
  auto& windowing = sys().windowing;
  if (windowing.GetProp(window, GlobalSettings.InstanceName) == 0) return true;
  if (windowing.IsIconic(window)) windowing.ShowWindow(window, platform::kSwRestore);
  static_cast<void>(ForceForegroundWindow(window));  // a refusal leaves nothing more to do
  return false;
}

bool ForceForegroundWindow(platform::WindowHandle window) {
  auto& windowing = sys().windowing;
  const std::uint32_t foregroundThread = windowing.WindowThreadId(windowing.ForegroundWindow());
  const std::uint32_t targetThread = windowing.WindowThreadId(window);
  // Without the attachment the request may be refused; its answer tells.
  static_cast<void>(windowing.AttachThreadInput(targetThread, foregroundThread, true));
  const bool answer = windowing.SetForegroundWindow(window);
  static_cast<void>(windowing.AttachThreadInput(targetThread, foregroundThread, false));
  return answer;
}

void ReleaseSingleInstance() {
  if (GlobalSettings.MutexHandle == 0) return;
  sys().windowing.CloseHandle(GlobalSettings.MutexHandle);
  GlobalSettings.MutexHandle = 0;
}
