#include "platform/win32/win32_components.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/win32/win32.h"

namespace win32 {
namespace {

using Status = platform::ComponentAnswer::Status;
using InstalledApplicationFunction = long(__stdcall*)(long, const char*, const char*);

bool IsFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// A folder named from its drive ("C:\...") or its server ("\\server\...");
// any other would be taken from the current directory.
bool IsFullPath(const std::string& folder) {
  const bool onDrive = folder.size() >= 3 && folder[1] == ':' && folder[2] == '\\';
  return onDrive || folder.starts_with("\\\\");
}

// Only full paths in the folders given: a copy planted in the current
// directory or on the search path is never looked at.
std::optional<std::wstring> FindLibrary(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    if (!IsFullPath(folder)) continue;
    const std::wstring path = ToUtf16(folder) + L"\\" + ToUtf16(platform::kComponentLibrary);
    if (IsFile(path)) return path;
  }
  return std::nullopt;
}

// The library's own dependencies are looked for beside it and in the system
// folder. Systems without the search flags refuse them; they get the older
// flag that searches beside the library first.
HMODULE LoadBesideItself(const std::wstring& path) {
  const HMODULE module = LoadLibraryExW(
      path.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
  if (module != nullptr || GetLastError() != ERROR_INVALID_PARAMETER) return module;
  return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace

HMODULE Win32ComponentQuery::Library(const std::wstring& path) {
  if (!loaded_ || path != loadedPath_) {
    loaded_.Reset(LoadBesideItself(path));
    loadedPath_ = path;
  }
  return loaded_.Get();
}

platform::ComponentAnswer Win32ComponentQuery::InstalledApplication(
    long flag, const std::string& product, const std::string& version,
    const std::vector<std::string>& folders) noexcept {
  const auto path = FindLibrary(folders);
  if (!path) return {Status::LibraryNotFound, 0};
  const HMODULE library = Library(*path);
  if (library == nullptr) return {Status::LibraryNotLoaded, 0};
  const FARPROC entry = GetProcAddress(library, platform::kComponentFunction);
  if (entry == nullptr) return {Status::FunctionMissing, 0};
  const auto installedApplication =
      reinterpret_cast<InstalledApplicationFunction>(reinterpret_cast<void (*)()>(entry));
  // The library takes narrow strings in the system code page.
  const std::string narrowProduct = ToAnsi(ToUtf16(product));
  const std::string narrowVersion = ToAnsi(ToUtf16(version));
  return {Status::Answered,
          installedApplication(flag, narrowProduct.c_str(), narrowVersion.c_str())};
}

}  // namespace win32
