/*
 * Provides a Workbooks collection where Count reports a counter shared with whoever created it,
 * and Add raises that counter and returns a new Workbook named after the new count. Each Workbook
 * answers only Name.
 */
#include "workbooks.h"

#include <string>

namespace officestub {
namespace {

class Workbook final : public DispatchObject {
 public:
  explicit Workbook(std::wstring name) : DispatchObject(kMembers), name_(std::move(name)) {}

 private:
  static constexpr Member kMembers[] = {{L"Name", DISPATCH_PROPERTYGET, 0}};

  HRESULT Perform(size_t, Call& call) override { return call.Return(name_); }

  std::wstring name_;
};

class Workbooks final : public DispatchObject {
 public:
  explicit Workbooks(std::shared_ptr<long> open)
      : DispatchObject(kMembers), open_(std::move(open)) {}

 private:
  enum : size_t { kCount, kAdd };
  static constexpr Member kMembers[] = {
      {L"Count", DISPATCH_PROPERTYGET, 0},
      {L"Add", DISPATCH_METHOD, 1},  // Add([Template]): the template is not looked at
  };

  HRESULT Perform(size_t member, Call& call) override {
    if (member == kCount) return call.Return(*open_);
    // Any member other than kCount is Add: with 2 open, the count becomes 3 and the new workbook
    // is "Book3".
    ++*open_;
    return call.Return(new Workbook(L"Book" + std::to_wstring(*open_)));
  }

  std::shared_ptr<long> open_;
};

}  // namespace

IDispatch* NewWorkbooks(std::shared_ptr<long> openWorkbooks) {
  return new Workbooks(std::move(openWorkbooks));
}

}  // namespace officestub
