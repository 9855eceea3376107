#pragma once
#include <string>

// Removing everything takes an add-in away from every user who ever set it
// up: the same file at the same place in each user profile.

// Deletes the add-in file at path when it is or may be there, unless it is the very
// file shipped beside the program; a failure is passed over.
void DeleteAddinIfPresent(const std::string& path, const std::string& fileName);

// Deletes fileName from the folder that lies where userAddinFolder (the
// current user's add-in folder) lies inside the current user's profile, in
// every user profile of the profiles folder but "Default User" and "All
// Users". Where the application data is on another drive than the profiles,
// a profile without the file is looked at on that drive too. Nothing is swept
// unless the add-in folder lies inside a profile of the profiles folder, below
// which it must stay; a junction or link anywhere from the profiles folder
// (on either drive) down to the file, the file included, keeps the file from
// being deleted, and "/" separates as "\" does.
void SweepUserProfiles(const std::string& profilesFolder, const std::string& userAddinFolder,
                       const std::string& fileName);
