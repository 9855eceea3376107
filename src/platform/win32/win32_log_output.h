/*
 * Win32 implementation of platform::LogOutput that opens, appends to and closes log files by
 * kernel handle, writes text to the console, and reports local time and the temp folder. Its state
 * is console_, which starts at NotAsked, and consoleGivenUp_, which once set stops every later
 * console write.
 */
#pragma once
#include "platform/log_output.h"

namespace win32 {

class Win32LogOutput final : public platform::LogOutput {
 public:
  std::optional<platform::KernelHandle> OpenLog(const std::string& path,
                                                bool create) noexcept override;
  bool AppendToLog(platform::KernelHandle log, const std::string& text) noexcept override;
  void CloseLog(platform::KernelHandle log) noexcept override;
  bool WriteToConsole(const std::string& text) noexcept override;
  platform::LocalTime Now() noexcept override;
  std::optional<std::string> TempFolder() noexcept override;

 private:
  enum class Console { NotAsked, Attached, None };
  bool HasParentConsole() noexcept;

  Console console_ = Console::NotAsked;
  bool consoleGivenUp_ = false;  // a write did not end in time: no more are tried
};

}  // namespace win32
