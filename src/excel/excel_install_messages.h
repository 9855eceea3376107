#pragma once
#include <string>

// What a failed installation tells the user, in the current language.

std::string ExcelTooOldMessage();
std::string ExcelFilesMissingMessage();
std::string ExcelRecordFailedMessage();
std::string ExcelDidNotStartMessage();
std::string ExcelAddinNotRegisteredMessage();
// The target folder cannot be written (error 75), on the NT family or not.
std::string ExcelNoWritePermissionMessage(bool ntFamily, const std::string& folder);
// Any other failure; the text names no folder.
std::string ExcelInstallationFailedMessage(const std::string& folder);
