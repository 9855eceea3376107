/*
 * Gives the driver's child program a console of the chosen kind and reads back what was written to
 * it. PrepareConsole runs before the child starts, keeping, dropping or replacing the driver's
 * console. CreationFlags and PrepareStartup then set up the child's start. ConsoleText reads the
 * screen buffer row by row up to the cursor.
 */
#include "console.h"

#include <vector>

namespace {

// Wide enough that no line a program writes wraps, so that each row is a line.
constexpr SHORT kColumns = 400;
constexpr SHORT kRows = 500;

}  // namespace

bool PrepareConsole(ConsoleMode mode) {
  if (mode == ConsoleMode::Inherited) return true;
  // A process can have only one console, so the inherited console is let go before a new one is
  // made, or before running with none.
  FreeConsole();
  if (mode == ConsoleMode::None) return true;
  if (!AllocConsole()) return false;
  HANDLE screen =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (screen == INVALID_HANDLE_VALUE) return false;
  const bool sized = SetConsoleScreenBufferSize(screen, {kColumns, kRows});
  CloseHandle(screen);
  return sized;
}

DWORD CreationFlags(ConsoleMode mode) { return mode == ConsoleMode::None ? DETACHED_PROCESS : 0; }

void PrepareStartup(ConsoleMode mode, STARTUPINFOW& startup) {
  // The standard handles stay null: there is nothing to write to.
  if (mode == ConsoleMode::None) startup.dwFlags |= STARTF_USESTDHANDLES;
}

std::wstring ConsoleText() {
  HANDLE screen =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (screen == INVALID_HANDLE_VALUE) return L"";
  CONSOLE_SCREEN_BUFFER_INFO info{};
  std::wstring text;
  if (GetConsoleScreenBufferInfo(screen, &info)) {
    std::vector<wchar_t> row(info.dwSize.X);
    for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
      DWORD read = 0;
      ReadConsoleOutputCharacterW(screen, row.data(), static_cast<DWORD>(row.size()), {0, y},
                                  &read);
      std::wstring line(row.data(), read);
      // Rows are padded with spaces to the buffer width. A blank row gives npos, and npos + 1
      // wraps to 0, which empties the line.
      line.erase(line.find_last_not_of(L' ') + 1);
      if (y > 0) text += L"\r\n";
      text += line;
    }
  }
  CloseHandle(screen);
  return text;
}
