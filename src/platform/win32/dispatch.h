#pragma once
// Late binding to automation objects through IDispatch, as a script would.
#include <optional>
#include <string>
#include <vector>

#include "platform/handles.h"
#include "platform/win32/win32.h"

namespace win32 {

using Arguments = std::vector<UniqueVariant>;

UniqueVariant LongArgument(long value);
UniqueVariant BoolArgument(bool value);
UniqueVariant TextArgument(const std::string& value);

// What a call gave back: its value, or the server's error.
struct CallResult {
  UniqueVariant value;
  std::optional<platform::SysError> error;
};

// Calls a method or gets a property (kind: DISPATCH_METHOD, DISPATCH_PROPERTYGET
// or both) with the arguments in the order written.
CallResult Call(IDispatch* object, const wchar_t* member, WORD kind, Arguments arguments = {});
// Sets a property.
std::optional<platform::SysError> PutProperty(IDispatch* object, const wchar_t* member,
                                              Arguments arguments, UniqueVariant value);
// Calls a member that answers with an object; empty, with the error, otherwise.
UniqueDispatch CallForObject(IDispatch* object, const wchar_t* member, WORD kind,
                             Arguments arguments, platform::SysError& error);
// A new instance of a registered class, in a server process of its own
// (Office); empty, with the error, when it cannot be made.
UniqueDispatch CreateObject(const std::string& progId, platform::SysError& error);

// A COM failure with the system's text for it.
platform::SysError ComError(HRESULT result);

}  // namespace win32
