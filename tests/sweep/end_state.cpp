/*
 * Builds, through chained calls, the list of Places a run may touch, each with its allowed entries
 * and flags. Add keeps each key only once. LeftAsDone and LeftAsAnyRun judge one place against the
 * machine state before and after a run. In both, kAsBefore resolves to the entry found before the
 * run.
 */
#include "end_state.h"

#include <algorithm>

namespace sweep {

EndState& EndState::Add(Place place) {
  // A place listed twice keeps what was said last.
  std::erase_if(places_, [&](const Place& listed) { return listed.key == place.key; });
  places_.push_back(std::move(place));
  return *this;
}

EndState& EndState::Leaves(std::optional<AppKind> app, const std::string& key,
                           std::vector<Entry> entries) {
  return Add({app, key, std::move(entries)});
}

EndState& EndState::Holds(std::optional<AppKind> app, const std::string& key,
                          const std::string& entry) {
  return Add({app, key, {entry}});
}

EndState& EndState::Gone(std::optional<AppKind> app, const std::string& key) {
  // A done list of just nullopt means the only success is the entry being absent.
  return Add({app, key, {std::nullopt}});
}

EndState& EndState::MayHold(std::optional<AppKind> app, const std::string& key,
                            std::vector<Entry> entries) {
  // Appending kAsBefore lets an unchanged entry pass as well.
  entries.push_back(kAsBefore);
  return Add({app, key, std::move(entries)});
}

EndState& EndState::MayGoWithConsent(AppKind app, const std::string& key) {
  // Either unchanged or gone passes. This is the only builder that sets needsConsent.
  Place place{app, key, {kAsBefore, std::nullopt}};
  place.needsConsent = true;
  return Add(std::move(place));
}

EndState& EndState::Kept(std::optional<AppKind> app, const std::string& key) {
  Place place{app, key, {kAsBefore}};
  place.kept = true;
  return Add(std::move(place));
}

EndState& EndState::Free(const std::string& key) {
  Place place{std::nullopt, key, {}};
  place.free = true;
  return Add(std::move(place));
}

const Place* EndState::Find(const std::string& key) const {
  const auto found =
      std::find_if(places_.begin(), places_.end(), [&](const Place& p) { return p.key == key; });
  return found == places_.end() ? nullptr : &*found;
}

// Free places stay free, and every other place becomes Kept. halfDone and needsConsent are not
// carried over.
EndState EndState::AllKept() const {
  EndState kept;
  for (const Place& place : places_) {
    if (place.free) {
      kept.Free(place.key);
    } else {
      kept.Kept(place.app, place.key);
    }
  }
  return kept;
}

EndState& EndState::OrHalfDone(const std::string& key, std::vector<Entry> entries) {
  // Only the first place with this key is changed; an unknown key does nothing. A later Add for
  // the same key replaces the place and drops its halfDone.
  for (Place& place : places_) {
    if (place.key != key) continue;
    place.halfDone = std::move(entries);
    break;
  }
  return *this;
}

Entry EntryAt(const MachineState& state, const std::string& key) {
  const auto found = state.find(key);
  if (found == state.end()) return std::nullopt;
  return found->second;
}

bool LeftAsDone(const Place& place, const MachineState& before, const MachineState& after) {
  if (place.free) return true;
  const Entry was = EntryAt(before, place.key);
  const Entry is = EntryAt(after, place.key);
  return std::any_of(place.done.begin(), place.done.end(),
                     [&](const Entry& done) { return (done == kAsBefore ? was : done) == is; });
}

bool LeftAsAnyRun(const Place& place, const MachineState& before, const MachineState& after) {
  const Entry was = EntryAt(before, place.key);
  const Entry is = EntryAt(after, place.key);
  // An unchanged entry passes every place, kept ones included.
  if (place.free || is == was) return true;
  if (place.kept) return false;
  // For a place that is not kept, an absent entry always passes; otherwise the entry must be in
  // done or in halfDone.
  return !is || LeftAsDone(place, before, after) ||
         std::find(place.halfDone.begin(), place.halfDone.end(), is) != place.halfDone.end();
}

}  // namespace sweep
