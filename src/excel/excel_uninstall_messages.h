#pragma once
#include <string>

// What a failed removal tells the user, in the current language.

std::string ExcelTooOldForRemovalMessage();
std::string ExcelDidNotStartForRemovalMessage();
// The folder cannot be written (error 75), on the NT family or not.
std::string ExcelNoWritePermissionForRemovalMessage(bool ntFamily, const std::string& folder);
// Any other failure: the last error's number and description; the text names no folder.
std::string ExcelRemovalFailedMessage(const std::string& folder);
