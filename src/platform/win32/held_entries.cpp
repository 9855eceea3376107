#include "platform/win32/held_entries.h"

#include <cstdint>

#include "platform/win32/sys_error.h"

namespace win32 {
namespace {

constexpr DWORD kOpenAsItself = FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS;

bool SameName(std::wstring_view a, std::wstring_view b) {
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

std::wstring LastNameOf(const std::wstring& path) { return path.substr(path.rfind(L'\\') + 1); }

// Where the system says the handle's file is: "\\?\C:\...", long names.
std::optional<std::wstring> FinalPath(HANDLE handle) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()),
                                  FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return std::nullopt;
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(length + 1);
  }
}

// Whether the handle is the entry name of the folder at folderPath. The
// system names an entry by its long name; name may be its 8.3 alias.
bool IsEntryOf(HANDLE handle, const std::wstring& folderPath, const std::wstring& name) {
  const auto final = FinalPath(handle);
  if (!final) return false;
  const std::wstring expected = InFolder(folderPath, name);
  if (SameName(*final, expected)) return true;
  const std::size_t cut = final->rfind(L'\\');
  if (!SameName(std::wstring_view(*final).substr(0, cut),
                std::wstring_view(expected).substr(0, expected.rfind(L'\\')))) {
    return false;
  }
  wchar_t alias[MAX_PATH];
  const DWORD length = GetShortPathNameW(final->c_str(), alias, MAX_PATH);
  return length > 0 && length < MAX_PATH && SameName(LastNameOf(alias), name);
}

platform::SysError Refusal(DWORD code) { return SystemError(code); }

// The attributes and names of an open file. Asked by these two classes, not
// by GetFileInformationByHandle, whose volume's serial number costs a sweep
// over thousands of profiles dearly under Wine.
bool Describe(HANDLE handle, DWORD& attributes, DWORD& names) {
  FILE_ATTRIBUTE_TAG_INFO tag{};
  FILE_STANDARD_INFO standard{};
  if (!GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag) ||
      !GetFileInformationByHandleEx(handle, FileStandardInfo, &standard, sizeof standard)) {
    return false;
  }
  attributes = tag.FileAttributes;
  names = standard.NumberOfLinks;
  return true;
}

// A name Windows keeps for a device in every folder, with any extension
// ("nul", "COM1.txt"), or one that names a stream of a file ("a.log:x"):
// no file of its own, whatever a "\\?\" path would make of it.
bool NamesNoFile(const std::wstring& name) {
  if (name.find(L':') != std::wstring::npos) return true;
  std::wstring base = name.substr(0, name.find(L'.'));
  while (!base.empty() && base.back() == L' ') base.pop_back();
  for (const wchar_t* device : {L"CON", L"PRN", L"AUX", L"NUL"}) {
    if (SameName(base, device)) return true;
  }
  const bool numbered = SameName(base.substr(0, 3), L"COM") || SameName(base.substr(0, 3), L"LPT");
  return base.size() == 4 && numbered && base[3] >= L'1' && base[3] <= L'9';
}

}  // namespace

std::wstring InFolder(const std::wstring& folder, const std::wstring& name) {
  if (!folder.empty() && folder.back() == L'\\') return folder + name;
  return folder + L"\\" + name;
}

std::optional<FolderAndName> SplitLastName(const std::string& path, platform::SysError& error) {
  const std::wstring wide = ToUtf16(path);
  std::wstring full(GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr), L'\0');
  const DWORD length =
      full.empty()
          ? 0
          : GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  full.resize(length < full.size() ? length : 0);
  const std::size_t cut = full.rfind(L'\\');
  // The system makes "C:\x\NUL" the device "\\.\NUL"; a colon after the
  // last separator names a stream of a file.
  const bool device = full.rfind(L"\\\\.\\", 0) == 0;
  if (full.empty() || device || cut == std::wstring::npos || cut + 1 == full.size() ||
      full.find(L':', cut) != std::wstring::npos) {
    error = Refusal(ERROR_INVALID_NAME);
    return std::nullopt;
  }
  std::wstring folder = full.substr(0, cut);
  if (folder.back() == L':') folder += L'\\';  // a drive's root
  return FolderAndName{std::move(folder), full.substr(cut + 1)};
}

std::optional<HeldFolder> HoldFolder(const std::wstring& path, platform::SysError& error) {
  UniqueFile folder(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES | SYNCHRONIZE, kHoldSharing,
                                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  DWORD attributes = 0;
  DWORD names = 0;
  if (!folder) {
    const DWORD code = GetLastError();
    error = SystemError(code == ERROR_FILE_NOT_FOUND ? ERROR_PATH_NOT_FOUND : code);
    return std::nullopt;
  }
  if (!Describe(folder.Get(), attributes, names)) {
    error = LastError();
    return std::nullopt;
  }
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    error = Refusal(ERROR_PATH_NOT_FOUND);
    return std::nullopt;
  }
  auto final = FinalPath(folder.Get());
  if (!final) {
    error = LastError();
    return std::nullopt;
  }
  return HeldFolder{std::move(folder), std::move(*final)};
}

std::optional<OpenedEntry> OpenEntry(const HeldFolder& folder, const std::wstring& name,
                                     DWORD access, DWORD sharing, platform::SysError& error) {
  if (NamesNoFile(name)) {
    error = Refusal(ERROR_INVALID_NAME);
    return std::nullopt;
  }
  OpenedEntry entry;
  entry.handle.Reset(CreateFileW(InFolder(folder.path, name).c_str(), access, sharing, nullptr,
                                 OPEN_EXISTING, kOpenAsItself, nullptr));
  if (!entry.handle || !Describe(entry.handle.Get(), entry.attributes, entry.names)) {
    error = LastError();
    return std::nullopt;
  }
  if (GetFileType(entry.handle.Get()) != FILE_TYPE_DISK) {
    error = Refusal(ERROR_INVALID_NAME);
    return std::nullopt;
  }
  if (!IsEntryOf(entry.handle.Get(), folder.path, name)) {
    error = Refusal(kRefusedLink);
    return std::nullopt;
  }
  return entry;
}

std::optional<HeldFolder> HoldEntryFolder(const HeldFolder& parent, const std::wstring& name,
                                          platform::SysError& error) {
  auto entry = OpenEntry(parent, name, kWalkAccess, kHoldSharing, error);
  if (!entry) {
    if (error.code == ERROR_FILE_NOT_FOUND) error = Refusal(ERROR_PATH_NOT_FOUND);
    return std::nullopt;
  }
  if (entry->IsLink()) {
    error = Refusal(kRefusedLink);
    return std::nullopt;
  }
  if (!entry->IsFolder()) {
    error = Refusal(ERROR_PATH_NOT_FOUND);
    return std::nullopt;
  }
  return HeldFolder{std::move(entry->handle), InFolder(parent.path, name)};
}

std::optional<platform::SysError> RefusedAsFile(const OpenedEntry& entry) {
  if (entry.IsLink()) return Refusal(kRefusedLink);
  if (entry.IsFolder() || entry.names > 1 || (entry.attributes & FILE_ATTRIBUTE_READONLY)) {
    return Refusal(ERROR_ACCESS_DENIED);
  }
  return std::nullopt;
}

std::optional<platform::SysError> DeleteOnHandle(HANDLE handle) {
  FILE_DISPOSITION_INFO disposition{TRUE};
  if (SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition)) {
    return std::nullopt;
  }
  return LastError();
}

// The first call starts the listing afresh; each call fills the buffer with
// as many entries as fit, until the system has no more.
std::optional<std::vector<std::wstring>> ListHeldFolder(const HeldFolder& folder,
                                                        platform::SysError& error) {
  std::vector<std::wstring> names;
  std::vector<std::uint64_t> buffer(8 * 1024);  // 64 KiB, aligned for the records
  const auto bytes = static_cast<DWORD>(buffer.size() * sizeof buffer[0]);
  FILE_INFO_BY_HANDLE_CLASS kind = FileIdBothDirectoryRestartInfo;
  while (GetFileInformationByHandleEx(folder.handle.Get(), kind, buffer.data(), bytes)) {
    kind = FileIdBothDirectoryInfo;
    for (const char* at = reinterpret_cast<const char*>(buffer.data());;) {
      const auto* entry = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(at);
      std::wstring name(entry->FileName, entry->FileNameLength / sizeof(wchar_t));
      if (name != L"." && name != L"..") names.push_back(std::move(name));
      if (entry->NextEntryOffset == 0) break;
      at += entry->NextEntryOffset;
    }
  }
  if (GetLastError() != ERROR_NO_MORE_FILES) {
    error = LastError();
    return std::nullopt;
  }
  return names;
}

}  // namespace win32
