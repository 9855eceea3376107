#pragma once
#include <cstdint>
#include <string>

// Looks for the PowerPoint add-ins of the other product versions listed in
// [Addin] of "Vida.ini" and, if the user agrees when the first is found,
// removes them all: files and registrations. Always true.
[[nodiscard]] bool DetectOtherPowerPointVersions();

// Looks for one other version's add-in fileName ("X.PPA"): its copy below the
// user's application data (versionFolder), its copy in PowerPoint's
// installation folder, and its registration "X" below the AddIns key of the
// installed PowerPoint in the user's hive, then the machine's. With
// checkOnly, 1 at the first find; otherwise deletes everything found:
// 0 done or nothing found, -4 a file stayed (the search goes on), -5/-6/-7
// the user's registration stayed ("Path", "AutoLoad", the key; the search
// stops there), -8/-9/-10 the same in the machine's hive.
[[nodiscard]] std::int16_t FindOtherPowerPointAddin(const std::string& fileName,
                                                    const std::string& versionFolder,
                                                    bool checkOnly);
