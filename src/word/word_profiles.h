#pragma once
#include <optional>

#include "office/profile_sweep.h"

// Deletes the template from the current user's Startup folder and from the
// same place in every other user profile. Returns where that fell short: a
// copy that stays, or a folder the system could not name or list; nullopt
// when every copy found is gone.
[[nodiscard]] std::optional<Shortfall> RemoveWordAddinFromAllProfiles();
