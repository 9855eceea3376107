/*
 * Win32 lookup of the user's roaming application-data folder and the profiles root directory.
 */
#pragma once
#include "platform/shell_folders.h"

namespace win32 {

class Win32ShellFolders final : public platform::ShellFolders {
 public:
  std::optional<std::string> AppDataFolder() noexcept override;
  std::optional<std::string> ProfilesDirectory() noexcept override;
};

}  // namespace win32
