#include "application.h"

#include <memory>

#include "addin_list.h"
#include "addin_manager.h"
#include "addins.h"
#include "server_lifetime.h"
#include "settings.h"
#include "workbooks.h"

namespace officestub {
namespace {

class Application final : public DispatchObject {
 public:
  explicit Application(const OfficeApp& app)
      : DispatchObject(app.Traits().hasWorkbooks ? std::span<const Member>(kExcelMembers)
                                                 : std::span<const Member>(kWordMembers)),
        traits_(app.Traits()),
        version_(app.version),
        addIns_(std::make_shared<AddInList>(StateFolder() + L"\\" + traits_.addInsFile)) {
    if (traits_.hasAddInManager) RecallUninstalledAddIns(version_, *addIns_);
  }
  ~Application() override { Close(); }

 private:
  enum : size_t { kAddIns, kQuit, kWorkbooks };
  // Word's Quit takes SaveChanges, OriginalFormat and RouteDocument; Excel's nothing.
  static constexpr Member kWordMembers[] = {
      {L"AddIns", DISPATCH_PROPERTYGET, 0},
      {L"Quit", DISPATCH_METHOD, 3},
  };
  static constexpr Member kExcelMembers[] = {
      {L"AddIns", DISPATCH_PROPERTYGET, 0},
      {L"Quit", DISPATCH_METHOD, 0},
      {L"Workbooks", DISPATCH_PROPERTYGET, 0},
  };

  HRESULT Perform(size_t member, Call& call) override {
    switch (member) {
      case kAddIns:
        return call.Return(NewAddIns(traits_, addIns_));
      case kWorkbooks:
        return call.Return(NewWorkbooks(openWorkbooks_));
      default:
        return Quit();
    }
  }

  // Office ends on Quit: here once the caller lets go, and soon in any case.
  // What Excel keeps in the registry is written before Quit returns, so that
  // a caller that quits and then tidies the registry finds it there.
  HRESULT Quit() {
    Close();
    EndSoon();
    return S_OK;
  }

  // Excel closes once: on Quit, or when its last caller lets go without one.
  void Close() {
    if (closed_) return;
    closed_ = true;
    if (traits_.hasAddInManager) RememberUninstalledAddIns(version_, *addIns_);
  }

  const AppTraits& traits_;
  int version_;
  std::shared_ptr<AddInList> addIns_;
  std::shared_ptr<long> openWorkbooks_ = std::make_shared<long>(0);
  bool closed_ = false;
};

}  // namespace

IDispatch* NewApplication(const OfficeApp& app) { return new Application(app); }

}  // namespace officestub
