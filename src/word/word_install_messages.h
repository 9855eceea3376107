#pragma once
#include <string>

// What a failed installation tells the user, in the current language.

std::string WordTooOldMessage();
std::string FilesMissingMessage();
std::string NoStartupFolderMessage();
// The folder typed after "-W" names none of its own (a drive, a root, a
// device): the message shows the word as typed.
std::string NotAFolderMessage(const std::string& typed);
std::string RecordFailedMessage();
std::string WordDidNotStartMessage();
std::string AddinNotRegisteredMessage();
// The target folder cannot be written (error 75), on the NT family or not.
std::string NoWritePermissionMessage(bool ntFamily, const std::string& folder);
std::string InstallationFailedMessage(const std::string& folder);
