#include "automation_server.h"

#include <optional>

#include "application.h"
#include "run_until_stopped.h"
#include "server_lifetime.h"
#include "settings.h"

namespace officestub {
namespace {

// A client that never lets go must not leave the process behind for ever.
constexpr DWORD kLongestLifeMilliseconds = 300 * 1000;
constexpr int kFailed = 2;

// Lives on the stack of ServeAutomation for as long as it is registered.
class ClassFactory final : public IClassFactory {
 public:
  ClassFactory(const OfficeApp& app, std::optional<HRESULT> refusal)
      : app_(app), refusal_(refusal) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    if (iid != IID_IUnknown && iid != IID_IClassFactory) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<IClassFactory*>(this);
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    if (refusal_) {
      // As an application that fails to start: the client gets a COM error.
      EndSoon();
      return *refusal_;
    }
    IDispatch* application = NewApplication(app_);
    const HRESULT hr = application->QueryInterface(iid, object);
    application->Release();
    return hr;
  }

  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
    if (lock) {
      ObjectMade();
    } else {
      ObjectGone();
    }
    return S_OK;
  }

 private:
  OfficeApp app_;
  std::optional<HRESULT> refusal_;
};

}  // namespace

int ServeAutomation(const OfficeApp& app) {
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return kFailed;
  ClassFactory factory(app, RefusalOf(app));
  DWORD cookie = 0;
  const HRESULT hr = CoRegisterClassObject(app.ClassId(), &factory, CLSCTX_LOCAL_SERVER,
                                           REGCLS_SINGLEUSE, &cookie);
  if (SUCCEEDED(hr)) {
    standins::PumpUntilStopped(nullptr, kLongestLifeMilliseconds);
    CoRevokeClassObject(cookie);
  }
  CoUninitialize();
  return SUCCEEDED(hr) ? 0 : kFailed;
}

}  // namespace officestub
