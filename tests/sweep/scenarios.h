#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fake_machine.h"

namespace sweep {

// How an entry operation ended, as its caller or its user learns it.
struct Outcome {
  bool succeeded = false;    // it reported success
  bool toldFailure = false;  // it reported a failure: a code, a message or a box
  std::string how;           // for the sweep's messages
};

// One entry operation on its own fixture machine, arranged and ready to run.
class Scenario {
 public:
  virtual ~Scenario() = default;
  virtual fakes::FakeMachine& Machine() = 0;
  virtual Outcome Run() = 0;
};

struct EntryOperation {
  std::string name;
  std::function<std::unique_ptr<Scenario>()> make;
  // Boxes tell its failures: it succeeded when it showed no box the fault-free run did not.
  bool toldByBoxes = false;
};

const std::vector<EntryOperation>& EntryOperations();

}  // namespace sweep
