/*
 * Maps a platform error code to the classic runtime's number and description. The cases are tried
 * in a fixed order: zero means none, and E_ACCESSDENIED is singled out. Bare Win32 codes and
 * HRESULTs wrapping one are looked up by their low 16 bits in a table of file and device failures.
 * Control-facility scodes give their low word, and the two class-creation failures give 429.
 * Everything else keeps its HRESULT as a signed number.
 */
#include "core/classic_error.h"

namespace {

constexpr const char* kFileNotFound = "File not found";
constexpr const char* kPathNotFound = "Path not found";
constexpr const char* kPathFileAccess = "Path/File access error";
constexpr const char* kPermissionDenied = "Permission denied";
constexpr const char* kDiskFull = "Disk full";
constexpr const char* kAlreadyExists = "File already exists";
constexpr const char* kDeviceIo = "Device I/O error";
constexpr const char* kOutOfMemory = "Out of memory";

// One row per Win32 code, with the shared description constants so that equal failures read alike.
struct Win32Row {
  std::uint32_t code;
  long number;
  const char* description;
};

// The Win32 failures of file and folder operations, as the runtime reports them.
constexpr Win32Row kWin32Rows[] = {
    {2, kErrFileNotFound, kFileNotFound},             // ERROR_FILE_NOT_FOUND
    {3, kErrPathNotFound, kPathNotFound},             // ERROR_PATH_NOT_FOUND
    {4, 67, "Too many files"},                        // ERROR_TOO_MANY_OPEN_FILES
    {5, kErrPathFileAccess, kPathFileAccess},         // ERROR_ACCESS_DENIED
    {8, 7, kOutOfMemory},                             // ERROR_NOT_ENOUGH_MEMORY
    {14, 7, kOutOfMemory},                            // ERROR_OUTOFMEMORY
    {15, 68, "Device unavailable"},                   // ERROR_INVALID_DRIVE
    {16, kErrPathFileAccess, kPathFileAccess},        // ERROR_CURRENT_DIRECTORY
    {19, kErrPathFileAccess, kPathFileAccess},        // ERROR_WRITE_PROTECT
    {21, 71, "Disk not ready"},                       // ERROR_NOT_READY
    {23, 57, kDeviceIo},                              // ERROR_CRC
    {29, 57, kDeviceIo},                              // ERROR_WRITE_FAULT
    {30, 57, kDeviceIo},                              // ERROR_READ_FAULT
    {31, 57, kDeviceIo},                              // ERROR_GEN_FAILURE
    {32, kErrPathFileAccess, kPathFileAccess},        // ERROR_SHARING_VIOLATION
    {33, kErrPathFileAccess, kPathFileAccess},        // ERROR_LOCK_VIOLATION
    {39, 61, kDiskFull},                              // ERROR_HANDLE_DISK_FULL
    {53, kErrPathNotFound, kPathNotFound},            // ERROR_BAD_NETPATH
    {65, kErrPermissionDenied, kPermissionDenied},    // ERROR_NETWORK_ACCESS_DENIED
    {67, kErrPathNotFound, kPathNotFound},            // ERROR_BAD_NET_NAME
    {80, 58, kAlreadyExists},                         // ERROR_FILE_EXISTS
    {112, 61, kDiskFull},                             // ERROR_DISK_FULL
    {123, kErrPathNotFound, kPathNotFound},           // ERROR_INVALID_NAME
    {145, kErrPathFileAccess, kPathFileAccess},       // ERROR_DIR_NOT_EMPTY
    {161, kErrPathNotFound, kPathNotFound},           // ERROR_BAD_PATHNAME
    {183, 58, kAlreadyExists},                        // ERROR_ALREADY_EXISTS
    {206, kErrPathNotFound, kPathNotFound},           // ERROR_FILENAME_EXCED_RANGE
    {267, kErrPathNotFound, kPathNotFound},           // ERROR_DIRECTORY
    {681, kErrPathFileAccess, kPathFileAccess},       // ERROR_STOPPED_ON_SYMLINK: a link refused
    {740, kErrPermissionDenied, kPermissionDenied},   // ERROR_ELEVATION_REQUIRED
    {1224, kErrPathFileAccess, kPathFileAccess},      // ERROR_USER_MAPPED_FILE
    {1314, kErrPermissionDenied, kPermissionDenied},  // ERROR_PRIVILEGE_NOT_HELD
    {6009, kErrPathFileAccess, kPathFileAccess},      // ERROR_FILE_READ_ONLY
};

// The high 16 bits of an HRESULT hold its severity and facility; comparing them under this mask
// tells which family a code is in.
constexpr std::uint32_t kFacilityMask = 0xFFFF0000;
constexpr std::uint32_t kWin32Facility = 0x80070000;       // HRESULT_FROM_WIN32
constexpr std::uint32_t kControlFacility = 0x800A0000;     // runtime errors raised by a server
constexpr std::uint32_t kClassNotRegistered = 0x80040154;  // REGDB_E_CLASSNOTREG
constexpr std::uint32_t kInvalidClassString = 0x800401F3;  // CO_E_CLASSSTRING
constexpr std::uint32_t kAccessDeniedResult = 0x80070005;  // E_ACCESSDENIED

// Linear scan in which the first match wins. The result is nullptr for a code the table lacks,
// which then falls to the later cases.
const Win32Row* FindWin32Row(std::uint32_t code) {
  for (const Win32Row& row : kWin32Rows) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

// Uses the server's or system's description when one came, else the runtime's generic text.
std::string OrDefault(const std::string& text, const char* fallback) {
  return text.empty() ? fallback : text;
}

}  // namespace

ClassicError ToClassicError(const platform::SysError& error) {
  const std::uint32_t code = error.code;
  // Zero is success: the default ClassicError, with number 0 and an empty description.
  if (code == 0) return {};
  // Values up to 0xFFFF are taken as bare Win32 codes; a failing HRESULT has its severity bit set,
  // so it is always larger.
  const bool isWin32 = code <= 0xFFFF;
  const bool wrapsWin32 = (code & kFacilityMask) == kWin32Facility;
  // Refused access is 75 for a file the program touched itself, but an
  // object that refuses access is the runtime's plain "Permission denied".
  if (code == kAccessDeniedResult) return {kErrPermissionDenied, kPermissionDenied};
  if (isWin32 || wrapsWin32) {
    // 2 and 0x80070002 both give 53, "File not found"; a code the table lacks falls through.
    if (const Win32Row* row = FindWin32Row(code & 0xFFFF)) return {row->number, row->description};
  }
  // 0x800A0009 gives 9. A low word of 0 names no runtime error, so 0x800A0000 ends as an
  // automation error.
  if ((code & kFacilityMask) == kControlFacility && (code & 0xFFFF) != 0) {
    return {static_cast<long>(code & 0xFFFF),
            OrDefault(error.text, "Application-defined or object-defined error")};
  }
  if (code == kClassNotRegistered || code == kInvalidClassString) {
    return {kErrCantCreateObject, "ActiveX component can't create object"};
  }
  // A bare Win32 code missing from the table, such as 1, is wrapped as 0x80070001 and reported as
  // -2147024895.
  const std::uint32_t hresult = isWin32 ? (kWin32Facility | code) : code;
  return {static_cast<long>(static_cast<std::int32_t>(hresult)),
          OrDefault(error.text, "Automation error")};
}
