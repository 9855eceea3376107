#pragma once
#include <string_view>

#include "platform/processes.h"

namespace win32 {

class Win32Processes final : public platform::Processes {
 public:
  std::string CommandLineArguments() noexcept override;
  std::optional<platform::KernelHandle> Start(const std::string& program,
                                              const std::string& commandLine) noexcept override;
  platform::SystemFolderSet SystemFolders() noexcept override;
  std::optional<std::string> ExpandEnvironment(const std::string& text) noexcept override;
  void Wait(platform::KernelHandle process) noexcept override;
  void Close(platform::KernelHandle process) noexcept override;
  std::optional<std::string> UserName() noexcept override;
  std::optional<bool> IsElevated() noexcept override;
};

// What follows the program name in a command line: the name ends at its
// closing quote or at the first blank, and the blanks after it go.
std::wstring_view ArgumentsOf(std::wstring_view commandLine);

}  // namespace win32
