#pragma once
#include <optional>
#include <string>

#include "platform/handles.h"

namespace platform {

// The system's own folders, where only an administrator may put a program;
// "" for one the system does not tell.
struct SystemFolderSet {
  std::string system;    // the system folder ("C:\Windows\system32")
  std::string system16;  // the 16-bit system folder ("C:\Windows\System")
  std::string windows;   // the Windows folder
};

class Processes {
 public:
  virtual ~Processes() = default;

  // The process's own command line after the program name, as it was typed.
  virtual std::string CommandLineArguments() noexcept = 0;
  // Starts the program at that full path and hands it the command line as
  // given: the system searches for nothing and reads no program name out of
  // the command line. nullopt when it does not start.
  [[nodiscard]] virtual std::optional<KernelHandle> Start(
      const std::string& program, const std::string& commandLine) noexcept = 0;
  // The system folder, the 16-bit system folder and the Windows folder.
  virtual SystemFolderSet SystemFolders() noexcept = 0;
  // The text with each %NAME% of this process's environment replaced by
  // its value, as the system expands an expandable registry string; a name
  // the environment lacks stays as written. nullopt when it cannot expand.
  [[nodiscard]] virtual std::optional<std::string> ExpandEnvironment(
      const std::string& text) noexcept = 0;
  // Waits until the process has ended.
  virtual void Wait(KernelHandle process) noexcept = 0;
  // Closes the process handle.
  virtual void Close(KernelHandle process) noexcept = 0;
  // The account this process runs as, "DOMAIN\name" as the system names it;
  // nullopt when the system does not tell.
  [[nodiscard]] virtual std::optional<std::string> UserName() noexcept = 0;
  // Whether this process runs with an administrator's full rights (elevated
  // by UAC, or an administrator where UAC is off); nullopt when the system
  // does not tell.
  [[nodiscard]] virtual std::optional<bool> IsElevated() noexcept = 0;
};

}  // namespace platform
