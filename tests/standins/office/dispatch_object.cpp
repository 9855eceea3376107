/*
 * Implements IDispatch for late binding over a table of Members: a name maps to its table index
 * plus one, and Invoke checks the id, the call kind, the named arguments and the argument count
 * before handing a Call to the subclass's Perform. Each object is counted with the server's
 * lifetime from construction to destruction.
 */
#include "dispatch_object.h"

#include "server_lifetime.h"

namespace officestub {
namespace {

// Member ids start at 1: 0 is the default member, which none of ours is.
DISPID IdOf(size_t index) { return static_cast<DISPID>(index + 1); }

// Names other than the value of a property put are not supported.
bool NamedArgumentsFit(WORD kind, const DISPPARAMS& parameters) {
  if ((kind & DISPATCH_PROPERTYPUT) == 0) return parameters.cNamedArgs == 0;
  // A put must name only its value, DISPID_PROPERTYPUT.
  return parameters.cNamedArgs == 1 && parameters.rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
}

}  // namespace

DispatchObject::DispatchObject(std::span<const Member> members) : members_(members) {
  // Paired with ObjectGone in the destructor, which runs when Release drops the count to zero.
  ObjectMade();
}

DispatchObject::~DispatchObject() { ObjectGone(); }

HRESULT DispatchObject::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  if (iid != IID_IUnknown && iid != IID_IDispatch) {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  *object = static_cast<IDispatch*>(this);
  AddRef();
  return S_OK;
}

ULONG DispatchObject::AddRef() { return InterlockedIncrement(&references_); }

ULONG DispatchObject::Release() {
  const ULONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return left;
}

HRESULT DispatchObject::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT DispatchObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return DISP_E_BADINDEX;
}

HRESULT DispatchObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!names || !ids || count == 0) return E_INVALIDARG;
  // Only the member's own name is known, not the names of its arguments.
  for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  for (size_t index = 0; index < members_.size(); ++index) {
    // Matched without regard to case; only names[0] is looked up.
    if (_wcsicmp(names[0], members_[index].name) == 0) {
      ids[0] = IdOf(index);
      // With argument names given too, ids[0] still holds the member's id while the rest stay
      // DISPID_UNKNOWN.
      return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
    }
  }
  return DISP_E_UNKNOWNNAME;
}

HRESULT DispatchObject::Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters,
                               VARIANT* result, EXCEPINFO* exception, UINT* badArgument) {
  if (id < 1 || static_cast<size_t>(id) > members_.size()) return DISP_E_MEMBERNOTFOUND;
  const size_t index = static_cast<size_t>(id) - 1;
  const Member& member = members_[index];
  // A put reaches only members that list DISPATCH_PROPERTYPUT, even when its kind shares another
  // flag with the member.
  if ((kind & member.kinds) == 0 ||
      ((kind & DISPATCH_PROPERTYPUT) && !(member.kinds & DISPATCH_PROPERTYPUT))) {
    return DISP_E_MEMBERNOTFOUND;
  }
  DISPPARAMS none{};
  // A null DISPPARAMS counts as no arguments at all.
  const DISPPARAMS& given = parameters ? *parameters : none;
  if (!NamedArgumentsFit(kind, given)) return DISP_E_NONAMEDARGS;
  // Word's Quit allows three, so a fourth positional argument fails here without reaching Perform.
  if (given.cArgs - given.cNamedArgs > member.maxArguments) return DISP_E_BADPARAMCOUNT;
  // Cleared before Perform so that every Return writes into an empty VARIANT.
  if (result) VariantInit(result);
  Call call(kind, given, result, exception, badArgument);
  return Perform(index, call);
}

}  // namespace officestub
