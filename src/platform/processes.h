#pragma once
#include <optional>
#include <string>

#include "platform/handles.h"

namespace platform {

class Processes {
 public:
  virtual ~Processes() = default;

  // The process's own command line after the program name, as it was typed.
  virtual std::string CommandLineArguments() noexcept = 0;
  // Starts a command line with the system's own search for the program; nullopt when it does not start.
  [[nodiscard]] virtual std::optional<KernelHandle> Start(const std::string& commandLine) noexcept = 0;
  // Waits until the process has ended.
  virtual void Wait(KernelHandle process) noexcept = 0;
  // Closes the process handle.
  virtual void Close(KernelHandle process) noexcept = 0;
};

}  // namespace platform
