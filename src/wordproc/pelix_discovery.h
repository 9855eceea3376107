#pragma once
#include <string>

// The newest word-processor version 9 to 7 that is registered ("" when none).
std::string DiscoverPelix();
