#include "platform/win32/win32_files.h"

#include "platform/win32/dispatch.h"
#include "platform/win32/sys_error.h"
#include "platform/win32/win32.h"

namespace win32 {
namespace {

platform::FileResult Outcome(BOOL succeeded) {
  if (succeeded) return std::nullopt;
  return LastError();
}

// The identity of an existing file; nullopt when it cannot be opened. Asking
// for no access right opens even a file that another program holds open.
std::optional<BY_HANDLE_FILE_INFORMATION> FileIdentity(const std::string& path) {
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

// Windows will not overwrite a read-only or hidden file, and gives a file it
// overwrites the source's attributes; Wine overwrites either and keeps the
// old attributes. Doing both here keeps a copy the same on both.
platform::FileResult Win32FileSystem::CopyFile(const std::string& from,
                                               const std::string& to) noexcept {
  const std::wstring source = ToUtf16(from);
  const std::wstring target = ToUtf16(to);
  const DWORD existing = GetFileAttributesW(target.c_str());
  constexpr DWORD kProtected = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN;
  if (existing != INVALID_FILE_ATTRIBUTES && (existing & kProtected)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return LastError();
  }
  if (!CopyFileW(source.c_str(), target.c_str(), FALSE)) return LastError();
  const DWORD copied = GetFileAttributesW(source.c_str());
  if (existing != INVALID_FILE_ATTRIBUTES && copied != INVALID_FILE_ATTRIBUTES) {
    SetFileAttributesW(target.c_str(), (copied & ~FILE_ATTRIBUTE_NORMAL) | FILE_ATTRIBUTE_ARCHIVE);
  }
  return std::nullopt;
}

platform::FileResult Win32FileSystem::ClearReadOnly(const std::string& path) noexcept {
  const std::wstring file = ToUtf16(path);
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return LastError();
  const DWORD kept = attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY);
  return Outcome(SetFileAttributesW(file.c_str(), kept == 0 ? FILE_ATTRIBUTE_NORMAL : kept));
}

platform::FileResult Win32FileSystem::DeleteFile(const std::string& path) noexcept {
  return Outcome(DeleteFileW(ToUtf16(path).c_str()));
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
  if (GetLastError() != ERROR_NO_MORE_FILES) return platform::LookUp<Listing>::Failed(LastError());
  if (entries.empty()) return std::nullopt;
  return entries;
}

// The scripting component deletes the whole tree in one call and reports a
// failure with its own classic error number (0x800A0035 for a missing folder).
platform::FileResult Win32FileSystem::DeleteFolderTree(const std::string& path) noexcept {
  platform::SysError error;
  const UniqueDispatch fileSystem =
      CreateObject("Scripting.FileSystemObject", CLSCTX_INPROC_SERVER, error);
  if (!fileSystem) return error;
  Arguments arguments;
  arguments.push_back(TextArgument(path));
  return Call(fileSystem.Get(), L"DeleteFolder", DISPATCH_METHOD, std::move(arguments)).error;
}

platform::FileResult Win32FileSystem::SetCurrentDrive(char letter) noexcept {
  const wchar_t drive[] = {static_cast<wchar_t>(static_cast<unsigned char>(letter)), L':', L'\0'};
  return Outcome(SetCurrentDirectoryW(drive));
}

platform::FileResult Win32FileSystem::SetCurrentDirectory(const std::string& path) noexcept {
  return Outcome(SetCurrentDirectoryW(ToUtf16(path).c_str()));
}

std::string Win32FileSystem::CurrentDirectory() noexcept {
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
  if (length == 0 || length >= full.size()) return std::nullopt;
  full.resize(length);
  return ToUtf8(full);
}

std::string Win32FileSystem::ProgramFolder() noexcept { return ToUtf8(RunningProgramFolder()); }

std::wstring RunningProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  DWORD length = 0;
  while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
         path.size()) {
    path.resize(path.size() * 2);
  }
  const auto separator = path.find_last_of(L'\\', length);
  path.resize(separator == std::wstring::npos ? 0 : separator);
  return path;
}

}  // namespace win32
