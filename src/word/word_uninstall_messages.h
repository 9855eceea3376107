#pragma once
#include <string>

// What a failed removal tells the user, in the current language.

std::string WordTooOldForRemovalMessage();
std::string WordSettingsProblemMessage();
std::string WordDidNotStartForRemovalMessage();
// The folder cannot be written (error 75), on the NT family or not.
std::string NoWritePermissionForRemovalMessage(bool ntFamily, const std::string& folder);
std::string RemovalFailedMessage(const std::string& folder);
