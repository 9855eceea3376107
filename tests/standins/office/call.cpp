/*
 * Reads an Invoke's DISPPARAMS as arguments numbered in written order, each converted by
 * VariantChangeType through Argument and Converted, and writes answers into the caller's result or
 * EXCEPINFO.
 */
#include "call.h"

namespace officestub {
namespace {

// Callers mark a skipped optional argument as VT_ERROR holding DISP_E_PARAMNOTFOUND, so it counts
// as missing rather than as an error value.
bool Omitted(const VARIANT& argument) {
  return argument.vt == VT_ERROR && argument.scode == DISP_E_PARAMNOTFOUND;
}

}  // namespace

Call::Call(WORD kind, const DISPPARAMS& parameters, VARIANT* result, EXCEPINFO* exception,
           UINT* badArgument)
    : kind_(kind),
      parameters_(parameters),
      result_(result),
      exception_(exception),
      badArgument_(badArgument) {}

// IDispatch passes the arguments last first, after the named ones.
const VARIANT* Call::Argument(UINT n) const {
  if (n >= ArgumentCount()) return nullptr;
  // With three positional arguments and no put, argument 0 is rgvarg[2]; a put's value sits at
  // rgvarg[0], below every positional one.
  return &parameters_.rgvarg[parameters_.cArgs - 1 - n];
}

HRESULT Call::Converted(UINT n, VARTYPE type, VARIANT& value) const {
  // Initialized first so that callers may VariantClear it on every path, failures included.
  VariantInit(&value);
  const VARIANT* argument = Argument(n);
  if (!argument || Omitted(*argument)) return DISP_E_PARAMNOTFOUND;
  // The API takes a mutable source that it leaves as it is.
  VARIANT* source = const_cast<VARIANT*>(argument);
  if (SUCCEEDED(VariantChangeType(&value, source, 0, type))) return S_OK;
  // The index reported is the one in rgvarg, not the written position.
  if (badArgument_) *badArgument_ = parameters_.cArgs - 1 - n;
  return DISP_E_TYPEMISMATCH;
}

HRESULT Call::Text(UINT n, std::wstring& value) const {
  VARIANT converted;
  const HRESULT hr = Converted(n, VT_BSTR, converted);
  // Copies by length, so embedded nulls in the BSTR are kept; the clear below frees the converted
  // copy.
  if (SUCCEEDED(hr)) value.assign(converted.bstrVal, SysStringLen(converted.bstrVal));
  VariantClear(&converted);
  return hr;
}

HRESULT Call::Long(UINT n, long& value) const {
  VARIANT converted;
  const HRESULT hr = Converted(n, VT_I4, converted);
  if (SUCCEEDED(hr)) value = converted.lVal;
  return hr;
}

HRESULT Call::OptionalBool(UINT n, bool& value) const {
  VARIANT converted;
  const HRESULT hr = Converted(n, VT_BOOL, converted);
  // An omitted argument succeeds and leaves value as the caller set it, which serves as its
  // default.
  if (hr == DISP_E_PARAMNOTFOUND) return S_OK;
  if (SUCCEEDED(hr)) value = converted.boolVal != VARIANT_FALSE;
  return hr;
}

HRESULT Call::PutBool(bool& value) const {
  // Only a put carrying exactly its one named value has one to read.
  if (!IsPut() || parameters_.cNamedArgs != 1) return DISP_E_PARAMNOTFOUND;
  VARIANT converted;
  VariantInit(&converted);
  if (FAILED(VariantChangeType(&converted, &parameters_.rgvarg[0], 0, VT_BOOL))) {
    if (badArgument_) *badArgument_ = 0;
    return DISP_E_TYPEMISMATCH;
  }
  value = converted.boolVal != VARIANT_FALSE;
  return S_OK;
}

HRESULT Call::Return(long value) {
  if (result_) {
    result_->vt = VT_I4;
    result_->lVal = value;
  }
  return S_OK;
}

HRESULT Call::Return(bool value) {
  if (result_) {
    result_->vt = VT_BOOL;
    result_->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  }
  return S_OK;
}

HRESULT Call::Return(const std::wstring& value) {
  if (result_) {
    result_->vt = VT_BSTR;
    result_->bstrVal = SysAllocStringLen(value.data(), static_cast<UINT>(value.size()));
  }
  return S_OK;
}

HRESULT Call::Return(IDispatch* object) {
  if (!result_) {
    // With nowhere to put the object, its one reference is released here so that it is not leaked.
    object->Release();
    return S_OK;
  }
  result_->vt = VT_DISPATCH;
  result_->pdispVal = object;
  return S_OK;
}

HRESULT Call::Raise(HRESULT code, const std::wstring& description) {
  if (exception_) {
    *exception_ = EXCEPINFO{};
    exception_->bstrSource = SysAllocString(L"LinkPrep Office stand-in");
    exception_->bstrDescription = SysAllocString(description.c_str());
    exception_->scode = code;
  }
  // DISP_E_EXCEPTION is returned even when no EXCEPINFO was given, so the caller still sees a
  // failure.
  return DISP_E_EXCEPTION;
}

}  // namespace officestub
