/*
 * Helpers shared by the win32 tests for host paths, display detection, scratch folders and raw
 * file access. ScratchFolder builds a name under the temp folder from the process id and a
 * per-process counter, removes any leftover of that name, creates it, and hands it to RemoveTree
 * again when the object goes. WriteBytes and ReadBytes go straight to CreateFileW, so tests can
 * set up and inspect files without going through the adapters they test.
 */
#include "test_support.h"

#include <algorithm>
#include <atomic>

#include "platform/win32/win32.h"
#include "platform/win32/win32_files.h"

namespace win32_tests {

using win32::ToUtf16;
using win32::ToUtf8;

std::string HostPath(const std::string& buildPath) {
  // Example: "/home/b/x.exe" becomes "Z:\home\b\x.exe"; a path that does not start with '/' only
  // has its slashes turned.
  std::string path = buildPath.starts_with('/') ? "Z:" + buildPath : buildPath;
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

// With a null buffer the call returns the size the value needs, which is zero when DISPLAY is not
// set.
bool HaveDisplay() { return GetEnvironmentVariableW(L"DISPLAY", nullptr, 0) > 0; }

std::string TestProgramFolder() { return ToUtf8(win32::RunningProgramFolder()); }

ScratchFolder::ScratchFolder() {
  // The counter keeps two folders of the same process apart, and being atomic it does so across
  // threads as well.
  static std::atomic<int> next{0};
  wchar_t temp[MAX_PATH + 1] = {};
  // The temp path ends with a backslash, so the folder name is appended without one.
  GetTempPathW(MAX_PATH + 1, temp);
  path_ = ToUtf8(temp) + "LinkPrepWin32Tests-" + std::to_string(GetCurrentProcessId()) + "-" +
          std::to_string(next++);
  RemoveTree(path_);
  CreateDirectoryW(ToUtf16(path_).c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() { RemoveTree(path_); }

void WriteBytes(const std::string& path, const std::string& bytes) {
  const win32::UniqueFile file(CreateFileW(ToUtf16(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                           CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  if (file) {
    WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  }
}

std::string ReadBytes(const std::string& path) {
  const win32::UniqueFile file(CreateFileW(ToUtf16(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                           nullptr, OPEN_EXISTING, 0, nullptr));
  if (!file) return "";
  // The string is sized to the file first; resizing to the bytes actually read trims it if the
  // read comes up short.
  std::string bytes(GetFileSize(file.Get(), nullptr), '\0');
  DWORD read = 0;
  ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  bytes.resize(read);
  return bytes;
}

void RemoveTree(const std::string& path) {
  const std::wstring folder = ToUtf16(path);
  WIN32_FIND_DATAW found{};
  if (win32::UniqueFind search{FindFirstFileW((folder + L"\\*").c_str(), &found)}) {
    do {
      const std::wstring name = found.cFileName;
      const std::wstring child = folder + L"\\" + name;
      // A junction also carries the directory attribute, so it is tested first; recursing into it
      // would delete what it leads to.
      if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        // A junction goes by itself; what it leads to is not its content.
        if (!RemoveDirectoryW(child.c_str())) DeleteFileW(child.c_str());
      } else if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        // A read-only file cannot be deleted, so its attributes are reset to normal first.
        SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(child.c_str());
      } else if (name != L"." && name != L"..") {
        RemoveTree(ToUtf8(child));
      }
    } while (FindNextFileW(search.Get(), &found));
  }
  // The folder's own attributes are reset only once its content is gone, so that RemoveDirectoryW
  // can succeed.
  SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
  RemoveDirectoryW(folder.c_str());
}

}  // namespace win32_tests
