// The command line, from the parser through every mode it chooses, run by an
// administrator on a machine where everything is coordinated: the parser
// keeps every character it is given, and whatever the words say, only the
// places of the coordination, and those the words name, change.
#include <cstdint>

#include "command_line_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RunCommandLineInput(data, size, RunAs::Administrator);
  return 0;
}
