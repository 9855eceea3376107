#pragma once
#include <cstdint>
#include <string>

// Before everything is removed: lists the coordinated applications that run
// and asks Abort (3), Retry (4) or Ignore (5); 5 without a box when none runs.
[[nodiscard]] std::int16_t CheckRunningProducts();
