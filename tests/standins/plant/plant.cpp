// A DLL planted where a program must not take a DLL from. Whatever name it
// is given, once loaded it leaves a marker file beside itself, named after
// itself and the program that loaded it ("version.dll.loaded-by-linkprep.exe"),
// holding that program's full path, so that a test sees every load.
#include <windows.h>

namespace {

// The part of a path after its last backslash.
const wchar_t* FileName(const wchar_t* path) {
  const wchar_t* name = path;
  for (const wchar_t* c = path; *c; ++c) {
    if (*c == L'\\') name = c + 1;
  }
  return name;
}

void LeaveMarker(HINSTANCE self) {
  wchar_t marker[MAX_PATH * 2] = {};
  wchar_t program[MAX_PATH] = {};
  if (!GetModuleFileNameW(self, marker, MAX_PATH) ||
      !GetModuleFileNameW(nullptr, program, MAX_PATH)) {
    return;
  }
  lstrcatW(marker, L".loaded-by-");
  lstrcatW(marker, FileName(program));
  const HANDLE file =
      CreateFileW(marker, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  char text[MAX_PATH * 3] = {};
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, program, -1, text, sizeof text, nullptr, nullptr);
  DWORD written = 0;
  if (length > 1) WriteFile(file, text, static_cast<DWORD>(length - 1), &written, nullptr);
  CloseHandle(file);
}

}  // namespace

// Only kernel32 is called here, as the loader allows while it holds its lock.
BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) LeaveMarker(self);
  return TRUE;
}
