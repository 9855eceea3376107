#pragma once
#include "platform/log_output.h"

namespace win32 {

class Win32LogOutput final : public platform::LogOutput {
 public:
  bool AppendToFile(const std::string& path, const std::string& text) noexcept override;
  bool WriteToConsole(const std::string& text) noexcept override;
  platform::LocalTime Now() noexcept override;
  std::optional<std::string> TempFolder() noexcept override;

 private:
  enum class Console { NotAsked, Attached, None };
  bool HasParentConsole() noexcept;

  Console console_ = Console::NotAsked;
};

}  // namespace win32
