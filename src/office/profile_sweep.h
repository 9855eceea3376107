#pragma once
#include <optional>
#include <string>

#include "core/classic_error.h"

// Removing everything takes an add-in away from every user who ever set it
// up: the same file at the same place in each user profile.

// Where taking an add-in from every profile fell short: the folder in which
// a copy stays, or which could not be looked into ("" when the system named
// no folder), and the error that says why.
struct Shortfall {
  std::string folder;
  ClassicError error;
};
// The shortfall of a folder, with the last error as its reason.
[[nodiscard]] Shortfall ShortfallIn(const std::string& folder);
// The shortfall of a folder the system did not name: a copy in it is
// neither found nor gone ("Path not found").
[[nodiscard]] Shortfall UnnamedShortfall();

// Deletes the add-in file at path when it is or may be there, unless it is
// the very file shipped beside the program; false, with the last error, when
// it stays. A file not known to be there that the system cannot find is gone.
[[nodiscard]] bool DeleteAddinIfPresent(const std::string& path, const std::string& fileName);

// Deletes fileName from the folder that lies where userAddinFolder (the
// current user's add-in folder) lies inside the current user's profile, in
// every user profile of the profiles folder but "Default User" and "All
// Users". Where the application data is on another drive than the profiles,
// a profile without the file is looked at on that drive too. Nothing is swept
// unless the add-in folder lies inside a profile of the profiles folder, below
// which it must stay; a junction or link anywhere from the profiles folder
// (on either drive) down to the file, the file included, keeps the file from
// being deleted, and "/" separates as "\" does. Returns the first
// shortfall: a copy that could not be deleted, a profile that could not be
// listed or looked into; nullopt when every copy found is gone.
[[nodiscard]] std::optional<Shortfall> SweepUserProfiles(const std::string& profilesFolder,
                                                         const std::string& userAddinFolder,
                                                         const std::string& fileName);
