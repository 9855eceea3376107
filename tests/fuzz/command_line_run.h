#pragma once
#include <cstddef>
#include <cstdint>

// Who runs the program: an administrator may write the machine's keys and
// folders; a standard user may only read them.
enum class RunAs { Administrator, StandardUser };

// One fuzzer input as the program's command line, run from the parser
// through every mode it chooses on a machine where everything is
// coordinated. The input: a byte whose low three bits give how many boxes
// the fuzzer answers and whose bit 3 chooses the per-user layout, those
// answers, then the line. Holds the parser to every character it is given,
// and the run to changing only the places of the coordination, the folders
// the line names for an installation and the log it names.
void RunCommandLineInput(const std::uint8_t* data, std::size_t size, RunAs user);
