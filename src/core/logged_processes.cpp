#include "core/logged_processes.h"

#include "core/run_log.h"

std::optional<platform::KernelHandle> LoggedProcesses::Start(
    const std::string& commandLine) noexcept {
  const auto process = processes_.Start(commandLine);
  LogEntry([&] {
    return std::string(process ? "program started: " : "program not started: ") + commandLine;
  });
  return process;
}
