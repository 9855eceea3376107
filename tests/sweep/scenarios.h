#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/app_kind.h"
#include "end_state.h"
#include "fake_machine.h"

namespace sweep {

// How an entry operation ended, as its caller learns it.
struct Outcome {
  bool done = false;    // an entry operation's result: success
  std::string message;  // an entry operation's message
  int exitCode = 0;     // a process's exit code
  std::string how;      // for the sweep's messages
};

// How an entry operation tells its caller of a failure.
enum class Telling {
  Result,    // its result and message
  Boxes,     // a box per failure, under the application's title
  ExitCode,  // the process's exit code (1603; 1602 when the guard stopped it), and its boxes
};

// How the fault-free run ends.
enum class Ending {
  Done,     // it did its work
  Stopped,  // the running-application guard stopped it: nothing was removed
};

// One entry operation on its own fixture machine, arranged and ready to run.
class Scenario {
 public:
  virtual ~Scenario() = default;
  virtual fakes::FakeMachine& Machine() = 0;
  virtual Outcome Run() = 0;
  // Every place of the product's, with what a run that did its work leaves
  // there; asked before the run.
  [[nodiscard]] virtual EndState Done() = 0;
  // What a run the guard stopped, or the system refused, leaves.
  [[nodiscard]] virtual EndState Stopped() { return Done().AllKept(); }
};

struct EntryOperation {
  std::string name;
  std::function<std::unique_ptr<Scenario>()> make;
  Telling telling = Telling::Result;
  bool install = true;           // whose failure texts tell: the set-up's or the removal's
  std::optional<AppKind> app;    // with Telling::Result: whose entry operation it is
  bool quiet = false;            // no box is shown: each is answered by rule and logged
  Ending ending = Ending::Done;  // of the fault-free run
  // Runs in which an application went unfound because a look-up that finds
  // it failed, and nothing of its coordination changed: the most the program
  // can do about an application the system hides.
  std::size_t discoveryExcuses = 0;
};

const std::vector<EntryOperation>& EntryOperations();

}  // namespace sweep
