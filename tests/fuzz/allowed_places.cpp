/*
 * Checks a fuzzed run's effects against the places a test declared the product may touch: file
 * places and folder trees, registry keys and values, bit masks within registry numbers, keys that
 * list file paths, and the folder that shipped files come from. The Require methods then report
 * each file act, file snapshot difference and registry snapshot difference that falls outside
 * them.
 */
#include "allowed_places.h"

#include <cstring>

#include "fuzzing_check.h"

namespace {

// Value entries are named "key -> value", so the key part can be split off again at the first
// mark.
constexpr const char* kValueMark = " -> ";  // between a key and a value name in a snapshot

std::string KeyName(const std::string& path) { return fakes::Folded(path); }
std::string ValueName(const std::string& key, const std::string& name) {
  return fakes::Folded(key) + kValueMark + fakes::Folded(name);
}

const char* KindName(FileAct::Kind kind) {
  switch (kind) {
    case FileAct::Kind::Copy:
      return "a copy to ";
    case FileAct::Kind::Delete:
      return "a deletion of ";
    case FileAct::Kind::CreateFolder:
      return "a new folder ";
    case FileAct::Kind::DeleteTree:
      return "a deletion of the folder ";
  }
  return "";
}

// A registry number as the snapshot holds it: "4:" and its four bytes.
std::optional<std::uint32_t> Dword(const std::string* entry) {
  const std::string prefix = std::to_string(platform::kRegDword) + ":";
  // An absent entry, another prefix, or any length other than four bytes gives no number.
  if (!entry || !entry->starts_with(prefix) || entry->size() != prefix.size() + 4) {
    return std::nullopt;
  }
  std::uint32_t value = 0;
  // Bytes are read least significant first: bytes 01 02 00 00 give 0x0201, which is 513.
  for (int i = 3; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>((*entry)[prefix.size() + i]);
  }
  return value;
}

const std::string* Find(const std::map<std::string, std::string>& snapshot,
                        const std::string& name) {
  const auto found = snapshot.find(name);
  return found == snapshot.end() ? nullptr : &found->second;
}

// Each name whose entry differs between the snapshots, with both entries.
template <typename Judge>
void ForEachChange(const std::map<std::string, std::string>& before,
                   const std::map<std::string, std::string>& after, Judge judge) {
  // Each name is judged once: changed or vanished names first, then new ones, with nullptr for the
  // side where the name is absent.
  for (const auto& [name, entry] : before) {
    const std::string* now = Find(after, name);
    if (!now || *now != entry) judge(name, &entry, now);
  }
  for (const auto& [name, entry] : after) {
    if (!before.count(name)) judge(name, nullptr, &entry);
  }
}

}  // namespace

// A file place may be written and deleted; Removal allows only deletion.
void AllowedPlaces::File(const std::string& path) {
  writable_.insert(files_.PlaceOf(path));
  deletable_.insert(files_.PlaceOf(path));
}

void AllowedPlaces::Removal(const std::string& path) { deletable_.insert(files_.PlaceOf(path)); }

void AllowedPlaces::Tree(const std::string& folder) { trees_.insert(files_.PlaceOf(folder)); }

void AllowedPlaces::Key(const std::string& path, const std::vector<std::string>& values) {
  changeable_.insert(KeyName(path));
  for (const std::string& value : values) changeable_.insert(ValueName(path, value));
}

void AllowedPlaces::RemovableKey(const std::string& path, const std::vector<std::string>& values) {
  removable_.insert(KeyName(path));
  for (const std::string& value : values) removable_.insert(ValueName(path, value));
}

// Only the set bits of bits may flip. Example: with bits 0x4, a change from 5 to 1 passes because
// 5 ^ 1 is 4, but a change from 5 to 3 fails on bit 0x2.
void AllowedPlaces::Bits(const std::string& key, const std::string& name, std::uint32_t bits) {
  bits_[ValueName(key, name)] = bits;
}

void AllowedPlaces::ListOfFiles(const std::string& key) { lists_.insert(KeyName(key)); }

void AllowedPlaces::ShippedFrom(const std::string& folder) { shipped_ = files_.PlaceOf(folder); }

// Compares exactly, with case, against the shipped folder plus the target's last path component.
// Example: a target ending in \a.dll with shipped folder D:\Kit needs source D:\Kit\a.dll.
bool AllowedPlaces::CopiesTheShippedFile(const FileAct& copy) const {
  const std::string name = copy.place.substr(copy.place.rfind('\\') + 1);
  return !shipped_.empty() && copy.source == shipped_ + "\\" + name;
}

bool AllowedPlaces::InTree(const std::string& place) const {
  for (const std::string& tree : trees_) {
    // The backslash keeps C:\App2 from counting as inside C:\App.
    if (place == tree || place.starts_with(tree + "\\")) return true;
  }
  return false;
}

bool AllowedPlaces::MayWrite(const std::string& place) const {
  return !place.empty() && (writable_.count(place) > 0 || InTree(place));
}

bool AllowedPlaces::MayDelete(const std::string& place) const {
  return !place.empty() && (deletable_.count(place) > 0 || InTree(place));
}

void AllowedPlaces::RequireActsAllowed(const std::vector<FileAct>& acts) const {
  for (const FileAct& act : acts) {
    // A path that leads nowhere on this machine can change nothing here.
    if (act.place.empty() && !act.done) continue;
    bool allowed = false;
    switch (act.kind) {
      case FileAct::Kind::Copy:
        allowed = MayWrite(act.place);
        // Checked only when the place is allowed; a copy to a place that is not allowed is
        // reported by the common check below instead.
        Require(!allowed || CopiesTheShippedFile(act),
                "a copy to " + act.place +
                    " is not of the file the product ships for it: " + act.source);
        break;
      case FileAct::Kind::Delete:
        allowed = MayDelete(act.place);
        break;
      case FileAct::Kind::CreateFolder:
      case FileAct::Kind::DeleteTree:
        // Folders may be created or deleted only inside a declared tree, not at a file place.
        allowed = InTree(act.place);
        break;
    }
    // Failed acts are checked too, so merely trying a foreign place counts.
    Require(allowed, std::string(KindName(act.kind)) + act.path + " (" + act.place +
                         (act.done ? ")" : ", which failed)") + " is at no place of the product's");
  }
}

void AllowedPlaces::RequireFileChangesAllowed(
    const std::map<std::string, std::string>& before,
    const std::map<std::string, std::string>& after) const {
  ForEachChange(
      before, after, [&](const std::string& place, const std::string*, const std::string* now) {
        // A new or changed entry needs a writable place, and a vanished one needs a deletable
        // place.
        const bool allowed = now ? MayWrite(place) : MayDelete(place);
        Require(allowed, (now ? "a file or folder changed at a place not the product's: "
                              : "a file or folder vanished from a place not the product's: ") +
                             place);
      });
}

bool AllowedPlaces::RegistryEntryMayChange(const std::string& entry, const std::string* before,
                                           const std::string* after) const {
  // Tried in this order, so a changeable entry passes whatever happens to it, and a removable
  // entry passes only when it is gone.
  if (changeable_.count(entry)) return true;
  if (removable_.count(entry)) return after == nullptr;
  if (const auto bits = bits_.find(entry); bits != bits_.end()) {
    const auto was = Dword(before);
    const auto is = Dword(after);
    return was && is && ((*was ^ *is) & ~bits->second) == 0;
  }
  // Otherwise only a value under a ListOfFiles key may change, judged by the place its name leads
  // to when read as a path.
  const auto mark = entry.find(kValueMark);
  if (mark == std::string::npos || !lists_.count(entry.substr(0, mark))) return false;
  return MayWrite(files_.PlaceOf(entry.substr(mark + std::strlen(kValueMark))));
}

void AllowedPlaces::RequireRegistryChangesAllowed(
    const std::map<std::string, std::string>& before,
    const std::map<std::string, std::string>& after) const {
  ForEachChange(before, after,
                [&](const std::string& entry, const std::string* was, const std::string* now) {
                  Require(RegistryEntryMayChange(entry, was, now),
                          "the registry changed where the product keeps nothing: " + entry);
                });
}
