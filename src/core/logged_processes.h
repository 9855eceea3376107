#pragma once
#include "platform/processes.h"

// The processes of a logged run: each program the run starts (the word
// processor's installer) is written to the log with its command line.
class LoggedProcesses final : public platform::Processes {
 public:
  explicit LoggedProcesses(platform::Processes& processes) : processes_(processes) {}

  std::string CommandLineArguments() noexcept override { return processes_.CommandLineArguments(); }
  std::optional<platform::KernelHandle> Start(const std::string& program,
                                              const std::string& commandLine) noexcept override;
  platform::SystemFolderSet SystemFolders() noexcept override { return processes_.SystemFolders(); }
  std::optional<std::string> ExpandEnvironment(const std::string& text) noexcept override {
    return processes_.ExpandEnvironment(text);
  }
  void Wait(platform::KernelHandle process) noexcept override { processes_.Wait(process); }
  void Close(platform::KernelHandle process) noexcept override { processes_.Close(process); }
  std::optional<std::string> UserName() noexcept override { return processes_.UserName(); }
  std::optional<bool> IsElevated() noexcept override { return processes_.IsElevated(); }

 private:
  platform::Processes& processes_;
};
