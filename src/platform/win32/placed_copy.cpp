#include "platform/win32/placed_copy.h"

#include <cstdint>
#include <vector>

#include "platform/win32/held_entries.h"
#include "platform/win32/sys_error.h"

namespace win32 {
namespace {

constexpr DWORD kCopyChunk = 64 * 1024;
constexpr int kNameTries = 16;

// "VELTA130.xla.0123abcd.LinkPrep.tmp": the digits differ from copy to copy
// and from process to process.
std::wstring TemporaryName(const std::wstring& name) {
  static std::uint32_t next = GetTickCount() ^ (GetCurrentProcessId() * 2654435761u);
  std::wstring digits(8, L'0');
  std::uint32_t number = next++;
  for (auto at = digits.rbegin(); at != digits.rend(); ++at, number >>= 4) {
    *at = L"0123456789abcdef"[number & 0xF];
  }
  return name + L"." + digits + ToUtf16(platform::kTemporaryCopyEnding);
}

bool IsTemporaryNameOf(const std::wstring& candidate, const std::wstring& name) {
  const std::wstring ending = ToUtf16(platform::kTemporaryCopyEnding);
  const std::size_t size = name.size() + 1 + 8 + ending.size();
  if (candidate.size() != size || candidate[name.size()] != L'.') return false;
  const auto same = [](std::wstring_view a, std::wstring_view b) {
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
  };
  const std::wstring_view view(candidate);
  return same(view.substr(0, name.size()), name) &&
         same(view.substr(size - ending.size()), ending) &&
         view.substr(name.size() + 1, 8).find_first_not_of(L"0123456789abcdefABCDEF") ==
             std::wstring_view::npos;
}

// What an earlier run left under a temporary name for the same file goes
// as DeleteFile would take it; what cannot go stays.
void RemoveLeftovers(const HeldFolder& folder, const std::wstring& name) {
  WIN32_FIND_DATAW found{};
  const std::wstring pattern =
      InFolder(folder.path, name + L".????????" + ToUtf16(platform::kTemporaryCopyEnding));
  const UniqueFind search(FindFirstFileW(pattern.c_str(), &found));
  if (!search) return;
  std::vector<std::wstring> leftovers;
  do {
    if (IsTemporaryNameOf(found.cFileName, name)) leftovers.emplace_back(found.cFileName);
  } while (FindNextFileW(search.Get(), &found));
  for (const std::wstring& leftover : leftovers) {
    platform::SysError ignored;
    const auto entry = OpenEntry(folder, leftover, kDeleteAccess, kAllSharing, ignored);
    if (entry && !RefusedAsFile(*entry)) static_cast<void>(DeleteOnHandle(entry->handle.Get()));
  }
}

// Whether a copy may take the place of what is at name, as a copy onto it
// would: not a folder (a junction is one), not read-only or hidden, not held
// without sharing deletion. A link to a file is replaced, not written
// through; where the system opens a link's target (Wine), the entry is one.
platform::FileResult Replaceable(const HeldFolder& folder, const std::wstring& name) {
  platform::SysError error;
  const auto entry = OpenEntry(folder, name, kDeleteAccess, kAllSharing, error);
  if (!entry) {
    if (error.code == ERROR_FILE_NOT_FOUND || error.code == kRefusedLink) return std::nullopt;
    return error;
  }
  constexpr DWORD kNotReplaced =
      FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN;
  const bool fileLink = entry->IsLink() && !entry->IsFolder();
  if (!fileLink && (entry->attributes & kNotReplaced)) {
    return SystemError(ERROR_ACCESS_DENIED);
  }
  return std::nullopt;
}

UniqueFile CreateTemporary(const HeldFolder& folder, const std::wstring& name, std::wstring& path) {
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    path = InFolder(folder.path, TemporaryName(name));
    // Sharing deletion lets the replace rename the copy while it is held here.
    UniqueFile file(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                FILE_SHARE_DELETE, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                nullptr));
    if (file || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return UniqueFile();
}

platform::FileResult CopyBytes(HANDLE source, HANDLE target) {
  std::vector<char> chunk(kCopyChunk);
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(source, chunk.data(), kCopyChunk, &read, nullptr)) return LastError();
    if (read == 0) return std::nullopt;
    DWORD written = 0;
    if (!WriteFile(target, chunk.data(), read, &written, nullptr)) return LastError();
    if (written != read) return SystemError(ERROR_DISK_FULL);
  }
}

// The copy gets the source's time and attributes, but read-only: a copy that
// stayed read-only could be neither replaced nor deleted by the next run.
platform::FileResult TakeOver(HANDLE source, HANDLE copy) {
  BY_HANDLE_FILE_INFORMATION shipped{};
  if (!GetFileInformationByHandle(source, &shipped)) return LastError();
  FILE_BASIC_INFO basic{};
  basic.LastWriteTime.LowPart = shipped.ftLastWriteTime.dwLowDateTime;
  basic.LastWriteTime.HighPart = static_cast<LONG>(shipped.ftLastWriteTime.dwHighDateTime);
  constexpr DWORD kKept =
      FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  basic.FileAttributes = (shipped.dwFileAttributes & kKept) | FILE_ATTRIBUTE_ARCHIVE;
  if (!SetFileInformationByHandle(copy, FileBasicInfo, &basic, sizeof basic)) return LastError();
  if (!FlushFileBuffers(copy)) return LastError();
  return std::nullopt;
}

// Writes the copy and puts it in place; the copy is the caller's to take
// away when this fails.
platform::FileResult WriteAndReplace(HANDLE source, HANDLE copy, const std::wstring& copyPath,
                                     const std::wstring& target) {
  if (auto failed = CopyBytes(source, copy)) return failed;
  if (auto failed = TakeOver(source, copy)) return failed;
  if (!MoveFileExW(copyPath.c_str(), target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return LastError();
  }
  return std::nullopt;
}

}  // namespace

platform::FileResult PlaceCopyOf(const std::string& from, const std::string& to) {
  platform::SysError error;
  const auto split = SplitLastName(to, error);
  if (!split) return error;
  const auto folder = HoldFolder(split->folder, error);
  if (!folder) return error;
  const UniqueFile source(CreateFileW(ToUtf16(from).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!source) return LastError();
  RemoveLeftovers(*folder, split->name);
  if (auto refused = Replaceable(*folder, split->name)) return refused;
  std::wstring copyPath;
  const UniqueFile copy = CreateTemporary(*folder, split->name, copyPath);
  if (!copy) return LastError();
  const std::wstring target = InFolder(folder->path, split->name);
  auto failed = WriteAndReplace(source.Get(), copy.Get(), copyPath, target);
  if (failed) static_cast<void>(DeleteOnHandle(copy.Get()));
  return failed;
}

}  // namespace win32
