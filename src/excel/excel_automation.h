#pragma once
#include <cstdint>
#include <string>

// Excel's own add-in list, driven by automation. Excel is started for each
// call and told to quit at its end; the last error then tells what failed
// while Excel was driven (0 and "" when nothing did).

// Enters the add-in at path into the list and installs it, after taking an
// installed add-in of the same name out: 0 done, -1 Excel did not start,
// -2 Excel gave back no add-in.
[[nodiscard]] std::int16_t RegisterExcelAddin(const std::string& path);
// Uninstalls the add-in of that name and lets Excel forget the one at path
// ("": no path is known, and nothing is forgotten): 0 done, -1 Excel did
// not start, -2 the add-in stays installed (the list could not be read or
// changed).
[[nodiscard]] std::int16_t UnregisterExcelAddin(const std::string& path);
