#pragma once
// An automation object for late binding only: its members are found by name
// in a small table, as a script finds them, and there is no type library.
#include <windows.h>
#include <oleauto.h>

#include <span>

#include "call.h"

namespace officestub {

struct Member {
  const wchar_t* name;
  WORD kinds;         // the DISPATCH_ flags it may be called with
  UINT maxArguments;  // positional arguments, the value of a put not counted
};

class DispatchObject : public IDispatch {
 public:
  DispatchObject(const DispatchObject&) = delete;
  DispatchObject& operator=(const DispatchObject&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD kind,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* badArgument) override;

 protected:
  explicit DispatchObject(std::span<const Member> members);
  virtual ~DispatchObject();

  // Carries out the member at this index of the table; the kind of call and
  // the number of arguments have been checked.
  virtual HRESULT Perform(size_t member, Call& call) = 0;

 private:
  std::span<const Member> members_;
  LONG references_ = 1;
};

}  // namespace officestub
