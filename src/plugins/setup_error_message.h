#pragma once
#include <string>

// The failure message of a plug-in set-up, in the language of the settings:
// what failed, and what to check. Windows NT and later name administrator
// rights as well. Its lines break with a lone CR.
void MakeSetupErrorMessage(const std::string& application, const std::string& feature,
                           const std::string& operation, std::string& message);
