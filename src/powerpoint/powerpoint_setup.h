#pragma once
#include <cstdint>
#include <string>

// Sets up (install true) or removes the PowerPoint coordination: 0 done, -1
// failed, -3 PowerPoint is running; on failure message tells why.
[[nodiscard]] std::int16_t PowerPointSetup(bool& install, std::string& message);
