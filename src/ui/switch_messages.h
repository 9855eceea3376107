#pragma once
#include <string>

#include "coordination/app_rows.h"

// What a run told switches it cannot understand says, in the current language.
// A word of the command line is shown to its 200th character, with every
// control character written as \uXXXX.

std::string UnknownSwitchMessage(const std::string& word);
std::string LogGivenTwiceMessage();
std::string LogNamesNoFileMessage();
std::string LogNotFullPathMessage(const std::string& path);
std::string LogPathTooLongMessage(const std::string& path);
std::string LogNotWritableMessage(const std::string& path);
std::string NoTempFolderMessage();
std::string QuietNeedsOptionsMessage();
std::string StatusTakesOptionsOnlyMessage(const std::string& word);
std::string NotUnderstoodMessage(const std::string& word);
std::string NoApplicationNamedMessage();
// How the command line is written; the options come from the application rows.
std::string UsageMessage();
// One option as the usage writes it: -W [FOLDER], -AF.
std::string OptionUsage(const AppRow& row);
