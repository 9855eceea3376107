// Stands in for the PELIX word processor's coordination installer.
//   pinstall.exe -S          adds the "VELTA:翻訳" entry to the word processor's menu
//   pinstall.exe -S -u       removes it
//   pinstall.exe -S -u -NC   the same; -NC is accepted and changes nothing
// Options in any order and any case. Every run first appends its command
// line, as it was given, to pinstall.log beside the program. The menu file
// is pelixapl.ini in the folder named by the value "Path" of
// HKLM\Software\Meridon\Pelix_Common\PELIXOPT (the 32-bit view).
// Exit code: 0 done (also when there was nothing to do), 1 bad command line,
// 2 not done.
#include <windows.h>

#include <optional>
#include <string>

#include "menu_file.h"

namespace {

constexpr int kBadCommandLine = 1;
constexpr int kNotDone = 2;
constexpr wchar_t kOptionKey[] = L"Software\\Meridon\\Pelix_Common\\PELIXOPT";

struct Options {
  bool remove = false;
};

// -S is required: the stand-in has no dialog to show without it.
std::optional<Options> ParseOptions(int argc, wchar_t** argv) {
  Options options;
  bool silent = false;
  for (int i = 1; i < argc; ++i) {
    if (_wcsicmp(argv[i], L"-S") == 0) {
      silent = true;
    } else if (_wcsicmp(argv[i], L"-u") == 0) {
      options.remove = true;
    } else if (_wcsicmp(argv[i], L"-NC") != 0) {
      return std::nullopt;
    }
  }
  if (!silent) return std::nullopt;
  return options;
}

std::wstring ProgramFolder() {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return L"";
  const std::wstring program(path, length);
  return program.substr(0, program.find_last_of(L'\\'));
}

std::string Utf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string bytes(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                      nullptr, nullptr);
  return bytes;
}

// One line of UTF-8 ending in CRLF; a log that cannot be written is passed over.
void AppendToLog(const std::wstring& line) {
  const std::wstring folder = ProgramFolder();
  if (folder.empty()) return;
  HANDLE log = CreateFileW((folder + L"\\pinstall.log").c_str(), FILE_APPEND_DATA, FILE_SHARE_READ,
                           nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (log == INVALID_HANDLE_VALUE) return;
  const std::string bytes = Utf8(line) + "\r\n";
  DWORD written = 0;
  WriteFile(log, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(log);
}

// The word processor's option folder, ending in "\"; nullopt when the value
// is missing or empty, so that no file is looked for in the current folder.
std::optional<std::wstring> OptionFolder() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kOptionKey, 0, KEY_QUERY_VALUE | KEY_WOW64_32KEY, &key) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  wchar_t folder[MAX_PATH] = {};
  DWORD size = sizeof folder;
  const LONG read = RegGetValueW(key, nullptr, L"Path", RRF_RT_REG_SZ, nullptr, folder, &size);
  RegCloseKey(key);
  if (read != ERROR_SUCCESS || folder[0] == L'\0') return std::nullopt;
  std::wstring path = folder;
  if (path.back() != L'\\') path += L'\\';
  return path;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  AppendToLog(GetCommandLineW());
  const auto options = ParseOptions(argc, argv);
  if (!options) return kBadCommandLine;
  const auto folder = OptionFolder();
  if (!folder) return kNotDone;
  const std::wstring menuFile = *folder + L"pelixapl.ini";
  const bool done = options->remove ? pinstall::RemoveItem(menuFile) : pinstall::AddItem(menuFile);
  return done ? 0 : kNotDone;
}
