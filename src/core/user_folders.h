#pragma once
#include <optional>
#include <string>

// The folders the system keeps per user, as the add-in routines use them:
// cut at the first NUL, without a trailing "\", and never empty. A folder the
// system cannot name, or names as "", is nullopt, so that nothing is ever
// looked for at the root of a drive in its place.

// The current user's application-data folder.
[[nodiscard]] std::optional<std::string> ApplicationDataFolder();
// The folder that holds one sub-folder per user profile.
[[nodiscard]] std::optional<std::string> UserProfilesFolder();
