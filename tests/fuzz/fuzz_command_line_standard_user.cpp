// The command line run by a standard user, who may only read the machine's
// keys and the folders below Program Files: whatever fails for want of a
// right, only the places of the coordination, and those the words name, change.
#include <cstdint>

#include "command_line_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RunCommandLineInput(data, size, RunAs::StandardUser);
  return 0;
}
