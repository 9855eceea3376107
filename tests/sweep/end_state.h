#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/app_kind.h"
#include "machine_state.h"

namespace sweep {

// A state a place may be in: its entry, or nullopt when it is not there.
using Entry = std::optional<std::string>;

// One exact place the product's coordination uses on a fixture machine, and
// what must be true of it after a run.
struct Place {
  std::optional<AppKind> app;  // whose coordination it is; nullopt: the run's own
  std::string key;             // its key in the machine state
  // What a run that reported success may leave there; kAsBefore stands for
  // the entry the run found.
  std::vector<Entry> done;
  // What a run that failed may leave there besides: steps half done that
  // the run tells of.
  std::vector<Entry> halfDone = {};
  bool free = false;          // anything, whatever the run reported
  bool kept = false;          // as the run found it, whatever the run reported
  bool needsConsent = false;  // gone only after the user was asked and said Yes
};

// Stands in Place::done for the entry the run found.
inline const Entry kAsBefore = std::string("\x02as before");

// Every place of the product's on a fixture machine, with what a successful
// run leaves there. A place not listed is nobody's to change.
class EndState {
 public:
  // A success leaves one of these entries.
  EndState& Leaves(std::optional<AppKind> app, const std::string& key, std::vector<Entry> entries);
  // A success leaves exactly this entry.
  EndState& Holds(std::optional<AppKind> app, const std::string& key, const std::string& entry);
  // A success leaves nothing there.
  EndState& Gone(std::optional<AppKind> app, const std::string& key);
  // A success may leave it as it was, or any of these entries.
  EndState& MayHold(std::optional<AppKind> app, const std::string& key, std::vector<Entry> entries);
  // Another version's add-in: it may go, with the user's consent.
  EndState& MayGoWithConsent(AppKind app, const std::string& key);
  // Nothing may change it.
  EndState& Kept(std::optional<AppKind> app, const std::string& key);
  // Anything may happen to it: the log, keys made to hold values.
  EndState& Free(const std::string& key);

  [[nodiscard]] const std::vector<Place>& Places() const { return places_; }
  [[nodiscard]] const Place* Find(const std::string& key) const;
  // The same places, each kept as the run found it but the free ones: what
  // a run that stopped before its work, or was refused, leaves.
  [[nodiscard]] EndState AllKept() const;
  // What a failed run may leave at a place already listed, besides what a
  // success leaves and what was there.
  EndState& OrHalfDone(const std::string& key, std::vector<Entry> entries);

 private:
  EndState& Add(Place place);
  std::vector<Place> places_;
};

// Whether the place's entry after a run is one a success may leave, and
// one any run may leave (as it was, gone, or as a success leaves it).
[[nodiscard]] bool LeftAsDone(const Place& place, const MachineState& before,
                              const MachineState& after);
[[nodiscard]] bool LeftAsAnyRun(const Place& place, const MachineState& before,
                                const MachineState& after);
// The entry at key, nullopt when there is none.
[[nodiscard]] Entry EntryAt(const MachineState& state, const std::string& key);

}  // namespace sweep
