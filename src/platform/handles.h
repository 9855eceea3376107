#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Opaque handles as the system hands them out; 0 is never a valid handle.
using WindowHandle = std::uintptr_t;
using KernelHandle = std::uintptr_t;
using RegKey = std::uintptr_t;

// How a system call failed, as the system reported it: a Win32 error code
// (or an HRESULT from a COM call) and the system's own text for it. The
// program turns these into its own numbers and descriptions in one place.
struct SysError {
  std::uint32_t code = 0;
  std::string text;
};

}  // namespace platform
