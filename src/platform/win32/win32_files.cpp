/*
 * Carries out the platform file-system calls with the wide-character Windows functions, turning
 * UTF-8 paths into UTF-16 and names back into UTF-8. Single calls report through Outcome: an empty
 * FileResult on success, else the last error. Copying, deleting and tree removal pass to the
 * placed-copy, held-entry and folder-tree helpers. The directory queries size their buffers from
 * what the system reports.
 */
#include "platform/win32/win32_files.h"

#include "platform/win32/folder_tree.h"
#include "platform/win32/held_entries.h"
#include "platform/win32/placed_copy.h"
#include "platform/win32/sys_error.h"
#include "platform/win32/win32.h"

namespace win32 {
namespace {

// The last error must be read here, before another system call replaces it.
platform::FileResult Outcome(BOOL succeeded) {
  if (succeeded) return std::nullopt;
  return LastError();
}

// The identity of an existing file; nullopt when it cannot be opened. Asking
// for no access right opens even a file that another program holds open.
std::optional<BY_HANDLE_FILE_INFORMATION> FileIdentity(const std::string& path) {
  // Backup semantics lets the handle open a folder too, so folders can be compared as well.
  const UniqueFile file(CreateFileW(ToUtf16(path).c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!file || !GetFileInformationByHandle(file.Get(), &info)) return std::nullopt;
  return info;
}

}  // namespace

bool Win32FileSystem::SameFile(const std::string& first, const std::string& second) noexcept {
  const auto a = FileIdentity(first);
  const auto b = FileIdentity(second);
  // One volume serial and one 64-bit file index mean one file, so a second hard link compares
  // equal; a path that cannot be opened gives false, even against itself.
  return a && b && a->dwVolumeSerialNumber == b->dwVolumeSerialNumber &&
         a->nFileIndexHigh == b->nFileIndexHigh && a->nFileIndexLow == b->nFileIndexLow;
}

// A wildcard would let the lookup find some other file; the program asks
// about one exact name.
platform::LookUp<std::uint32_t> Win32FileSystem::FindEntry(const std::string& path) noexcept {
  if (path.find_first_of("*?") != std::string::npos) return std::nullopt;
  WIN32_FIND_DATAW found{};
  UniqueFind search(FindFirstFileW(ToUtf16(path).c_str(), &found));
  if (!search) return NotFound<std::uint32_t>(GetLastError());
  return found.dwFileAttributes;
}

platform::FileResult Win32FileSystem::PlaceCopy(const std::string& from,
                                                const std::string& to) noexcept {
  return PlaceCopyOf(from, to);
}

// The name is opened inside the held folder with delete access and deleted through that same
// handle, so the entry RefusedAsFile checked is the one removed.
platform::FileResult Win32FileSystem::DeleteFile(const std::string& path) noexcept {
  platform::SysError error;
  const auto split = SplitLastName(path, error);
  if (!split) return error;
  const auto folder = HoldFolder(split->folder, error);
  if (!folder) return error;
  const auto file = OpenEntry(*folder, split->name, kDeleteAccess, kAllSharing, error);
  if (!file) return error;
  if (auto refused = RefusedAsFile(*file)) return refused;
  return DeleteOnHandle(file->handle.Get());
}

platform::FileResult Win32FileSystem::DeleteFileBelow(const std::string& root,
                                                      const std::string& below) noexcept {
  return DeleteBelow(root, below);
}

platform::FileResult Win32FileSystem::CreateFolder(const std::string& path) noexcept {
  return Outcome(CreateDirectoryW(ToUtf16(path).c_str(), nullptr));
}

// The "." and ".." of a folder are not entries of it.
platform::LookUp<std::vector<platform::DirEntry>> Win32FileSystem::Enumerate(
    const std::string& pattern) noexcept {
  using Listing = std::vector<platform::DirEntry>;
  WIN32_FIND_DATAW found{};
  UniqueFind search(FindFirstFileW(ToUtf16(pattern).c_str(), &found));
  if (!search) return NotFound<Listing>(GetLastError());
  Listing entries;
  do {
    const std::wstring_view name = found.cFileName;
    if (name != L"." && name != L"..") entries.push_back({ToUtf8(name), found.dwFileAttributes});
  } while (FindNextFileW(search.Get(), &found));
  // Only ERROR_NO_MORE_FILES means the listing is complete; any other error drops the partial
  // list.
  if (GetLastError() != ERROR_NO_MORE_FILES) return platform::LookUp<Listing>::Failed(LastError());
  if (entries.empty()) return std::nullopt;
  return entries;
}

platform::FileResult Win32FileSystem::DeleteFolderTree(const std::string& path) noexcept {
  return DeleteTree(path);
}

platform::FileResult Win32FileSystem::SetCurrentDrive(char letter) noexcept {
  // The letter is widened through unsigned char so that a byte above 127 does not turn into a
  // negative code.
  const wchar_t drive[] = {static_cast<wchar_t>(static_cast<unsigned char>(letter)), L':', L'\0'};
  return Outcome(SetCurrentDirectoryW(drive));
}

platform::FileResult Win32FileSystem::SetCurrentDirectory(const std::string& path) noexcept {
  return Outcome(SetCurrentDirectoryW(ToUtf16(path).c_str()));
}

std::string Win32FileSystem::CurrentDirectory() noexcept {
  // The first call gives the size with its terminating null and the second the length without it:
  // "C:\Work" gives 8, then 7, and the resize drops the null.
  std::wstring path(GetCurrentDirectoryW(0, nullptr), L'\0');
  path.resize(GetCurrentDirectoryW(static_cast<DWORD>(path.size()), path.data()));
  return ToUtf8(path);
}

std::optional<std::string> Win32FileSystem::FullPathName(const std::string& path) noexcept {
  const std::wstring wide = ToUtf16(path);
  std::wstring full(GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr), L'\0');
  if (full.empty()) return std::nullopt;
  const DWORD length =
      GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  // A length at or above the buffer means the answer grew between the two calls.
  if (length == 0 || length >= full.size()) return std::nullopt;
  full.resize(length);
  return ToUtf8(full);
}

std::string Win32FileSystem::ProgramFolder() noexcept { return ToUtf8(RunningProgramFolder()); }

std::wstring RunningProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  DWORD length = 0;
  // A result equal to the buffer size means the name was cut short, so the buffer doubles and the
  // call repeats.
  while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
         path.size()) {
    path.resize(path.size() * 2);
  }
  // The path is cut at the last backslash: "C:\Tools\app.exe" gives "C:\Tools", and a name with no
  // backslash gives an empty string.
  const auto separator = path.find_last_of(L'\\', length);
  path.resize(separator == std::wstring::npos ? 0 : separator);
  return path;
}

}  // namespace win32
