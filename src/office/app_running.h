#pragma once
#include <string>

// Whether the Office application (Word, Excel, PowerPoint) runs in this
// version; when it does, message tells the user to quit it first.
[[nodiscard]] bool IsAppRunning(const std::string& appName, const std::string& version,
                                std::string& message);
// What IsAppRunning tells about a running application, in the current language.
std::string AppRunningMessage(const std::string& appName);
