#pragma once
#include <string>

// What a failed removal tells the user, in the current language.

std::string PowerPointTooOldForRemovalMessage();
// The folder cannot be written (error 75), on the NT family or not.
std::string PowerPointNoWritePermissionForRemovalMessage(bool ntFamily, const std::string& folder);
// Any other failure: the last error and the end of the processing.
std::string PowerPointRemovalFailedMessage(const std::string& folder);
// The registration could not be deleted: PowerPoint would go on loading the add-in.
std::string PowerPointRegistrationStaysMessage();
