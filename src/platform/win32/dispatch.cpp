/*
 * Turns named members and ordered arguments into IDispatch calls on automation objects, and the
 * server's failures into SysError values. The argument builders wrap values in UniqueVariant
 * holders. Call, PutProperty and CallForObject all pass through Invoke, which looks up the
 * member's id and reverses the arguments. CreateObject enters the COM apartment before it makes an
 * object.
 */
#include "platform/win32/dispatch.h"

#include <algorithm>

#include "platform/win32/com_apartment.h"
#include "platform/win32/sys_error.h"

namespace win32 {
namespace {

// A failed call reports the server's own error when it raised one: its
// scode (or its numeric code) and its description.
platform::SysError ExceptionError(HRESULT result, EXCEPINFO& info) {
  // A server may leave these fields empty and fill them only through this callback, so it runs
  // before any field is read.
  if (info.pfnDeferredFillIn) info.pfnDeferredFillIn(&info);
  // Taken into holders before the first return, so the non-exception path passes through them too.
  UniqueBstr source(info.bstrSource), description(info.bstrDescription), help(info.bstrHelpFile);
  if (result != DISP_E_EXCEPTION) return ComError(result);
  // The server's scode wins, then its numeric code, then the call's own result: scode 0 with wCode
  // 1004 gives code 1004.
  const auto code = info.scode != 0   ? static_cast<std::uint32_t>(info.scode)
                    : info.wCode != 0 ? std::uint32_t{info.wCode}
                                      : static_cast<std::uint32_t>(result);
  // A null description has length 0, which gives empty text.
  const UINT length = SysStringLen(description.Get());
  return {code, ToUtf8(std::wstring_view(description.Get() ? description.Get() : L"", length))};
}

std::optional<platform::SysError> Invoke(IDispatch* object, const wchar_t* member, WORD kind,
                                         Arguments& arguments, DISPID* named, VARIANT* result) {
  DISPID id = 0;
  LPOLESTR name = const_cast<LPOLESTR>(member);
  HRESULT hr = object->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(hr)) return ComError(hr);
  // IDispatch takes its arguments last first.
  std::vector<VARIANT> reversed;
  for (const auto& argument : arguments) reversed.push_back(argument.Get());
  std::reverse(reversed.begin(), reversed.end());
  // The one named argument, when given, is index 0. PutProperty appends the value, so arguments
  // {a} with value v become {v, a}, and the name marks v.
  DISPPARAMS parameters{reversed.data(), named, static_cast<UINT>(reversed.size()),
                        named ? 1u : 0u};
  EXCEPINFO exception{};
  UINT badArgument = 0;
  // result is null for a property put, which returns nothing.
  hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, result, &exception,
                      &badArgument);
  if (FAILED(hr)) return ExceptionError(hr, exception);
  return std::nullopt;
}

}  // namespace

UniqueVariant LongArgument(long value) {
  VARIANT argument;
  VariantInit(&argument);
  argument.vt = VT_I4;
  argument.lVal = value;
  return UniqueVariant(argument);
}

UniqueVariant BoolArgument(bool value) {
  VARIANT argument;
  VariantInit(&argument);
  argument.vt = VT_BOOL;
  argument.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  return UniqueVariant(argument);
}

UniqueVariant TextArgument(const std::string& value) {
  const std::wstring text = ToUtf16(value);
  VARIANT argument;
  VariantInit(&argument);
  argument.vt = VT_BSTR;
  argument.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return UniqueVariant(argument);
}

CallResult Call(IDispatch* object, const wchar_t* member, WORD kind, Arguments arguments) {
  CallResult outcome;
  // The reply is written straight into the holder outcome.value.
  outcome.error = Invoke(object, member, kind, arguments, nullptr, outcome.value.Put());
  return outcome;
}

std::optional<platform::SysError> PutProperty(IDispatch* object, const wchar_t* member,
                                              Arguments arguments, UniqueVariant value) {
  arguments.push_back(std::move(value));
  DISPID named = DISPID_PROPERTYPUT;
  return Invoke(object, member, DISPATCH_PROPERTYPUT, arguments, &named, nullptr);
}

UniqueDispatch CallForObject(IDispatch* object, const wchar_t* member, WORD kind,
                             Arguments arguments, platform::SysError& error) {
  CallResult outcome = Call(object, member, kind, std::move(arguments));
  if (outcome.error) {
    error = *outcome.error;
    return {};
  }
  // Released from its holder, so on a mismatch the variant is cleared by hand. On success its
  // reference passes uncleared to the returned holder.
  VARIANT value = outcome.value.Release();
  if (value.vt != VT_DISPATCH || value.pdispVal == nullptr) {
    VariantClear(&value);
    error = ComError(DISP_E_TYPEMISMATCH);
    return {};
  }
  return UniqueDispatch(value.pdispVal);
}

UniqueDispatch CreateObject(const std::string& progId, platform::SysError& error) {
  // COM is entered on demand here, before the class is looked up.
  EnterComApartment();
  CLSID classId{};
  HRESULT hr = CLSIDFromProgID(ToUtf16(progId).c_str(), &classId);
  UniqueDispatch object;
  if (SUCCEEDED(hr)) {
    // Only an out-of-process server is asked for.
    hr = CoCreateInstance(classId, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch,
                          reinterpret_cast<void**>(object.Put()));
  }
  // error is written only on failure; a success leaves it as the caller passed it.
  if (FAILED(hr)) error = ComError(hr);
  return object;
}

platform::SysError ComError(HRESULT result) {
  // The HRESULT's bits are kept as an unsigned code.
  return SystemError(static_cast<std::uint32_t>(result));
}

}  // namespace win32
