#pragma once
#include <string>

// What a failed installation tells the user, in the current language.

std::string PowerPointTooOldMessage();
std::string PowerPointAddinMissingMessage();
std::string PowerPointKeyNotCreatedMessage();
std::string PowerPointRegistrationNotCreatedMessage();
std::string PowerPointPathNotRegisteredMessage();
std::string PowerPointAutoLoadNotSetMessage();
std::string PowerPointRecordNotWrittenMessage();
// The target folder cannot be written (error 75); worded alike on every system.
std::string PowerPointNoWritePermissionMessage(bool ntFamily, const std::string& folder);
std::string PowerPointInstallationFailedMessage(const std::string& folder);
