#pragma once
#include <optional>

namespace win32_tests {

// Started by the log-output tests with one of these set, the test program
// plays a part of its own and ends:
// - kConsoleTextVariable: writes its value with the log output's console
//   write; exit code 0 when the write went somewhere, 1 when not.
// - kConsoleHostVariable: a starter with a console of its own (then without
//   one) that starts a writer as the program is started, without a console
//   and without standard handles; reports what the writer could do, and what
//   its console then shows, to the file the variable names.
inline constexpr wchar_t kConsoleTextVariable[] = L"LINKPREP_WIN32_TESTS_CONSOLE_TEXT";
inline constexpr wchar_t kConsoleHostVariable[] = L"LINKPREP_WIN32_TESTS_CONSOLE_HOST";

// The exit code of the part played, or nullopt when the program was started to run the tests.
std::optional<int> PlayConsolePart();

}  // namespace win32_tests
