#include "application.h"

#include <memory>

#include "addin_list.h"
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
        addIns_(std::make_shared<AddInList>(StateFolder() + L"\\" + traits_.addInsFile)) {}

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
      case kAddIns: return call.Return(NewAddIns(traits_, addIns_));
      case kWorkbooks: return call.Return(NewWorkbooks(openWorkbooks_));
      default: return Quit();
    }
  }

  // Office ends on Quit: here once the caller lets go, and soon in any case.
  HRESULT Quit() {
    EndSoon();
    return S_OK;
  }

  const AppTraits& traits_;
  std::shared_ptr<AddInList> addIns_;
  std::shared_ptr<long> openWorkbooks_ = std::make_shared<long>(0);
};

}  // namespace

IDispatch* NewApplication(const OfficeApp& app) { return new Application(app); }

}  // namespace officestub
