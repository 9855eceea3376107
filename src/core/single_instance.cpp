#include "core/single_instance.h"

#include "core/global_settings.h"
#include "platform/platform.h"

bool CheckSingleInstance(const std::string& name) {
  GlobalSettings.InstanceName = name;
  auto& windowing = sys().windowing;
  using Outcome = platform::MutexCreation::Outcome;
  const platform::MutexCreation mutex = windowing.CreateMutex(name, true);
  if (mutex.outcome == Outcome::AlreadyExisted || mutex.outcome == Outcome::AccessDenied) {
    if (mutex.handle != 0) windowing.CloseHandle(mutex.handle);
    windowing.EnumTopLevelWindows(FindPrevInstanceWindow, 1);
    return false;
  }
  // A mutex that cannot be made at all leaves this copy running as the only one.
  GlobalSettings.MutexHandle = mutex.handle;
  return true;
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
