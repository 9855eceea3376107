#pragma once
#include <cstdint>
#include <string>

// Sets up (install true) or removes the Word coordination: 0 done, -1
// failed, -3 Word is running; on failure message tells why.
[[nodiscard]] std::int16_t WordSetup(bool& install, std::string& message);
