#include "core/run_started.h"

#include "core/program_version.h"
#include "platform/platform.h"

namespace {

std::string Elevation(const std::optional<bool>& elevated) {
  if (!elevated) return "elevation unknown";
  return *elevated ? "elevated" : "not elevated";
}

}  // namespace

// The arguments come last: they may hold anything, while a user name holds
// no comma.
std::string RunStartedEntry() {
  platform::Processes& processes = sys().processes;
  const auto user = processes.UserName();
  return "run started: version " + std::string(kProgramVersion) + ", user " +
         user.value_or("unknown") + ", " + Elevation(processes.IsElevated()) +
         ", arguments: " + processes.CommandLineArguments();
}
