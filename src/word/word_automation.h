#pragma once
#include <cstdint>
#include <string>

// Word's own add-in list, driven by automation. Word is started for each
// call and told to quit at its end; the last error then tells what failed
// while Word was driven (0 and "" when nothing did).

// Enters the template at path, replacing an entry of the same name:
// 0 registered, -1 Word did not start, -2 Word gave back no add-in.
[[nodiscard]] std::int16_t RegisterWordAddin(const std::string& path);
// Takes the template's entry out of the list: 0 done, -1 Word did not start,
// -2 the entry stays (the list could not be read or changed).
[[nodiscard]] std::int16_t UnregisterWordAddin();
