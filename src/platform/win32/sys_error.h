#pragma once
#include <cstdint>

#include "platform/handles.h"

namespace win32 {

// A system error code with the system's own text for it.
platform::SysError SystemError(std::uint32_t code);
// The calling thread's last error, taken at once.
platform::SysError LastError();

}  // namespace win32
