#pragma once
#include <cstdint>
#include <string>

// Whether the application (Word, Excel, PowerPoint) runs in this Office
// version; when it does, message tells the user to quit it first.
bool IsAppRunning(const std::string& appName, const std::string& version, std::string& message);
// Before everything is removed: lists the coordinated applications that run
// and asks Abort (3), Retry (4) or Ignore (5); 5 without a box when none runs.
std::int16_t CheckRunningProducts();
