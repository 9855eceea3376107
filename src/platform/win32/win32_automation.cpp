/*
 * Drives an Office application through IDispatch late binding. Start creates the application
 * object from a ProgID and wraps it. Every add-in method fetches the AddIns collection afresh and,
 * where it needs one add-in, asks that collection for the item by index; both are released when
 * the method returns. Property values arrive as variants and are coerced to the expected type
 * before being read. IsRunning asks COM for an active instance of a class without starting one.
 */
#include "platform/win32/win32_automation.h"

#include "platform/win32/com_apartment.h"
#include "platform/win32/dispatch.h"
#include "platform/win32/win32.h"

namespace win32 {
namespace {

// Wraps one add-in object that AddAddIn returns; the owned dispatch keeps the object alive until
// the wrapper goes.
class LateBoundOfficeAddIn final : public platform::OfficeAddIn {
 public:
  explicit LateBoundOfficeAddIn(UniqueDispatch addIn) : addIn_(std::move(addIn)) {}

  platform::AutomationResult SetInstalled(bool installed) noexcept override {
    return PutProperty(addIn_.Get(), L"Installed", {}, BoolArgument(installed));
  }

 private:
  UniqueDispatch addIn_;
};

// An Office application driven by late binding, so that any Office version
// with the same object model will do.
class LateBoundOfficeApplication final : public platform::OfficeApplication {
 public:
  explicit LateBoundOfficeApplication(UniqueDispatch application)
      : application_(std::move(application)) {}

  std::optional<long> AddInCount(platform::SysError& error) noexcept override {
    const UniqueDispatch addIns = AddIns(error);
    if (!addIns) return std::nullopt;
    CallResult count = Call(addIns.Get(), L"Count", DISPATCH_PROPERTYGET);
    // Count may arrive as any numeric variant. Coercing it to VT_I4 makes lVal valid, and a failed
    // coercion is reported just as a failed call would be.
    if (!count.error) count.error = ChangeType(count.value, VT_I4);
    if (count.error) {
      error = *count.error;
      return std::nullopt;
    }
    return count.value.Get().lVal;
  }

  std::optional<std::string> AddInName(long index, platform::SysError& error) noexcept override {
    const UniqueDispatch addIn = AddIn(index, error);
    if (!addIn) return std::nullopt;
    CallResult name = Call(addIn.Get(), L"Name", DISPATCH_PROPERTYGET);
    if (!name.error) name.error = ChangeType(name.value, VT_BSTR);
    if (name.error) {
      error = *name.error;
      return std::nullopt;
    }
    // A null BSTR stands for empty text; SysStringLen of null is zero, so the view is then empty.
    const BSTR text = name.value.Get().bstrVal;
    return ToUtf8(std::wstring_view(text ? text : L"", SysStringLen(text)));
  }

  platform::AutomationResult SetAddInInstalled(long index, bool installed) noexcept override {
    platform::SysError error;
    const UniqueDispatch addIn = AddIn(index, error);
    if (!addIn) return error;
    return PutProperty(addIn.Get(), L"Installed", {}, BoolArgument(installed));
  }

  platform::AutomationResult DeleteAddIn(long index) noexcept override {
    platform::SysError error;
    const UniqueDispatch addIn = AddIn(index, error);
    if (!addIn) return error;
    // Only the call's error is kept; whatever Delete returns is dropped.
    return Call(addIn.Get(), L"Delete", DISPATCH_METHOD).error;
  }

  std::unique_ptr<platform::OfficeAddIn> AddAddIn(const std::string& file, bool flag,
                                                  platform::SysError& error) noexcept override {
    const UniqueDispatch addIns = AddIns(error);
    if (!addIns) return nullptr;
    Arguments arguments;
    arguments.push_back(TextArgument(file));
    arguments.push_back(BoolArgument(flag));
    UniqueDispatch added =
        CallForObject(addIns.Get(), L"Add", DISPATCH_METHOD, std::move(arguments), error);
    // An empty result returns null, with error left as the collection fetch or the Add call set
    // it.
    if (!added) return nullptr;
    return std::make_unique<LateBoundOfficeAddIn>(std::move(added));
  }

  platform::AutomationResult AddWorkbook() noexcept override {
    platform::SysError error;
    const UniqueDispatch workbooks =
        CallForObject(application_.Get(), L"Workbooks", DISPATCH_PROPERTYGET, {}, error);
    if (!workbooks) return error;
    return Call(workbooks.Get(), L"Add", DISPATCH_METHOD).error;
  }

  platform::AutomationResult Quit() noexcept override {
    return Call(application_.Get(), L"Quit", DISPATCH_METHOD).error;
  }

 private:
  // Fetched anew on every use, so no collection object outlives the call that asked for it.
  UniqueDispatch AddIns(platform::SysError& error) {
    return CallForObject(application_.Get(), L"AddIns", DISPATCH_PROPERTYGET, {}, error);
  }

  UniqueDispatch AddIn(long index, platform::SysError& error) {
    const UniqueDispatch addIns = AddIns(error);
    if (!addIns) return {};
    Arguments arguments;
    arguments.push_back(LongArgument(index));
    // Item is invoked with both the method and property-get flags, so the object may expose it
    // either way; the index is passed through unchanged.
    return CallForObject(addIns.Get(), L"Item", DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                         std::move(arguments), error);
  }

  // The variant leaves its owner, is converted in place, and goes back, so the owner clears
  // whatever the variant holds afterwards, whether or not the conversion succeeded.
  static std::optional<platform::SysError> ChangeType(UniqueVariant& value, VARTYPE type) {
    VARIANT converted = value.Release();
    const HRESULT hr = VariantChangeType(&converted, &converted, 0, type);
    value.Reset(converted);
    if (FAILED(hr)) return ComError(hr);
    return std::nullopt;
  }

  UniqueDispatch application_;
};

}  // namespace

std::unique_ptr<platform::OfficeApplication> Win32OfficeAutomation::Start(
    const std::string& progId, platform::SysError& error) noexcept {
  UniqueDispatch application = CreateObject(progId, error);
  if (!application) return nullptr;
  return std::make_unique<LateBoundOfficeApplication>(std::move(application));
}

bool Win32OfficeAutomation::IsRunning(const std::string& className) noexcept {
  // COM must be entered on this thread before the ProgID lookup; an unknown ProgID and no active
  // instance both give false.
  EnterComApartment();
  CLSID classId{};
  if (FAILED(CLSIDFromProgID(ToUtf16(className).c_str(), &classId))) return false;
  IUnknown* running = nullptr;
  if (FAILED(GetActiveObject(classId, nullptr, &running)) || running == nullptr) return false;
  // Only presence matters, so the found object is released at once.
  running->Release();
  return true;
}

}  // namespace win32
