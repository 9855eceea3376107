#include "running_instance.h"

#include "application.h"
#include "run_until_stopped.h"

namespace officestub {
namespace {

constexpr int kFailed = 2;

// By the versioned name, as the program looks for a running application.
bool IsRunning(const OfficeApp& app) {
  CLSID classId{};
  if (FAILED(CLSIDFromProgID(app.VersionedProgId().c_str(), &classId))) return false;
  IUnknown* running = nullptr;
  if (FAILED(GetActiveObject(classId, nullptr, &running))) return false;
  running->Release();
  return true;
}

}  // namespace

int RunInstance(const OfficeApp& app, DWORD seconds) {
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return kFailed;
  HANDLE stopEvent = standins::CreateStopEvent(app.StopEventName());
  HANDLE readyEvent = standins::CreateReadyEvent(app.ReadyEventName());
  // Hidden, and only one way of several to stop it: Wine without a display makes none.
  const std::wstring title = app.VersionedProgId() + L" (LinkPrep stand-in)";
  standins::CreateStopWindow(L"LinkPrepStandIns.Office", title.c_str(), SW_HIDE);
  IDispatch* application = NewApplication(app);
  DWORD registration = 0;
  const HRESULT hr =
      RegisterActiveObject(application, app.ClassId(), ACTIVEOBJECT_STRONG, &registration);
  application->Release();
  if (SUCCEEDED(hr)) {
    if (readyEvent) SetEvent(readyEvent);
    standins::PumpUntilStopped(stopEvent, seconds * 1000);
    if (readyEvent) ResetEvent(readyEvent);
    RevokeActiveObject(registration, nullptr);
  }
  if (readyEvent) CloseHandle(readyEvent);
  if (stopEvent) CloseHandle(stopEvent);
  CoUninitialize();
  return SUCCEEDED(hr) ? 0 : kFailed;
}

bool StopInstance(const OfficeApp& app) { return standins::SignalStop(app.StopEventName()); }

// The instance tells when it is registered; the running-object table then
// shows whether the program would find it.
bool WaitForInstance(const OfficeApp& app, DWORD seconds) {
  if (!standins::WaitUntilReady(app.ReadyEventName(), seconds)) return false;
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return false;
  const bool running = IsRunning(app);
  CoUninitialize();
  return running;
}

}  // namespace officestub
