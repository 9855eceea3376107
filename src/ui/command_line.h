#pragma once
#include <cstdint>
#include <string>
#include <vector>

class FrmSetup;

// Splits the process's command line into words (index 1 on; index 0 takes
// blanks quoted before the first word) and returns how many there are.
std::int16_t ParseCommandLine(std::vector<std::string>& words);
// Runs the mode that word 1 chooses: the dialog, silent set-up or removal, or remove-all.
void ExecCommandLine(std::vector<std::string>& words);
// Places the form's window (SetWindowPos) with insertAfter and flags; false when it could not.
[[nodiscard]] bool SetFormTopmost(FrmSetup& form, std::intptr_t insertAfter, std::uint32_t flags);
