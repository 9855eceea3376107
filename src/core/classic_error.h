#pragma once
#include <cstdint>
#include <string>

#include "platform/handles.h"

// An error as the classic runtime numbers and describes it; 0 and "" mean none.
struct ClassicError {
  long number = 0;
  std::string description;
};

inline constexpr long kErrFileNotFound = 53;
inline constexpr long kErrPermissionDenied = 70;
inline constexpr long kErrPathFileAccess = 75;
inline constexpr long kErrPathNotFound = 76;
inline constexpr long kErrCantCreateObject = 429;

// The one place where a failure the platform reported (a Win32 error code,
// or an HRESULT / automation scode) becomes a classic number and description:
// - Win32 codes, and HRESULTs wrapping one (0x8007xxxx), through a table of
//   file and device errors (access denied, sharing and lock violations and
//   write protection are 75, "Path/File access error"), except that an
//   object's E_ACCESSDENIED is 70, "Permission denied";
// - automation scodes of the control facility (0x800Axxxx) are the runtime
//   error in their low 16 bits, with the server's description;
// - "class not registered" and "invalid class string" are 429;
// - anything else keeps its HRESULT as a signed number (a Win32 code is first
//   wrapped as 0x8007xxxx, so it cannot be mistaken for a runtime number),
//   with the system's or server's description.
ClassicError ToClassicError(const platform::SysError& error);
