#pragma once
#include <cstdint>
#include <string>

// Sets up (install true) or removes the Excel coordination: 0 done, -1
// failed, -3 Excel is running; on failure message tells why.
[[nodiscard]] std::int16_t ExcelSetup(bool& install, std::string& message);
