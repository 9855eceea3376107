#pragma once
#include <cstdint>

#include "platform/handles.h"
#include "platform/look_up.h"

namespace win32 {

// A system error code with the system's own text for it.
platform::SysError SystemError(std::uint32_t code);
// The calling thread's last error, taken at once.
platform::SysError LastError();

// Whether a look-up's error says that the thing is not there (no such file,
// folder, drive or key; a name that cannot exist) rather than that the
// system could not look.
bool MeansAbsent(std::uint32_t code);

// The answer of a look-up that found nothing, failing with code.
template <typename T>
platform::LookUp<T> NotFound(std::uint32_t code) {
  if (MeansAbsent(code)) return std::nullopt;
  return platform::LookUp<T>::Failed(SystemError(code));
}

}  // namespace win32
