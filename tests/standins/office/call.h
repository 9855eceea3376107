#pragma once
// One call of an automation member: its arguments in the order written, and
// its answer (a value, or an error raised to the caller with EXCEPINFO).
#include <windows.h>
#include <oleauto.h>

#include <string>

namespace officestub {

class Call {
 public:
  Call(WORD kind, const DISPPARAMS& parameters, VARIANT* result, EXCEPINFO* exception,
       UINT* badArgument);

  bool IsPut() const { return (kind_ & DISPATCH_PROPERTYPUT) != 0; }
  // The positional arguments written, the value of a put not counted.
  UINT ArgumentCount() const { return parameters_.cArgs - parameters_.cNamedArgs; }

  // Argument n (0: the first written) converted to the type; S_OK, or the
  // failure to answer with (missing, or of no such type).
  HRESULT Text(UINT n, std::wstring& value) const;
  HRESULT Long(UINT n, long& value) const;
  // An optional argument: value is left alone when it is omitted.
  HRESULT OptionalBool(UINT n, bool& value) const;
  // The value of a property put, as a truth value.
  HRESULT PutBool(bool& value) const;

  HRESULT Return(long value);
  HRESULT Return(bool value);
  HRESULT Return(const std::wstring& value);
  // Hands the caller an object: the call takes over the one reference given.
  HRESULT Return(IDispatch* object);
  // Raises an error to the caller (DISP_E_EXCEPTION), as Office does.
  HRESULT Raise(HRESULT code, const std::wstring& description);

 private:
  HRESULT Converted(UINT n, VARTYPE type, VARIANT& value) const;
  const VARIANT* Argument(UINT n) const;

  WORD kind_;
  const DISPPARAMS& parameters_;
  VARIANT* result_;
  EXCEPINFO* exception_;
  UINT* badArgument_;
};

}  // namespace officestub
