#pragma once
#include <optional>
#include <string>

namespace platform {

// Folders that belong to users rather than to the program.
class ShellFolders {
 public:
  virtual ~ShellFolders() = default;

  // The current user's roaming application-data folder; nullopt when the shell has none.
  [[nodiscard]] virtual std::optional<std::string> AppDataFolder() noexcept = 0;
  // The folder holding one sub-folder per user profile; nullopt when the system cannot tell.
  [[nodiscard]] virtual std::optional<std::string> ProfilesDirectory() noexcept = 0;
};

}  // namespace platform
