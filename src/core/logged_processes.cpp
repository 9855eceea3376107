/*
 * Start asks the wrapped processes to start the program, then logs whether a handle came back,
 * along with the program and its full command line.
 */
#include "core/logged_processes.h"

#include "core/run_log.h"

std::optional<platform::KernelHandle> LoggedProcesses::Start(
    const std::string& program, const std::string& commandLine) noexcept {
  const auto process = processes_.Start(program, commandLine);
  LogEntry([&] {
    return std::string(process ? "program started: " : "program not started: ") + program +
           " with the command line " + commandLine;
  });
  return process;
}
