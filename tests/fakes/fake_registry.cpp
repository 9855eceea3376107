/*
 * Keeps the registry as a map from lower-cased full key path (such as "hkcu\\software\\x") to the
 * key's values, which are also keyed by lower-cased name. Tests fill it directly through AddKey
 * and the Set calls. The program opens keys with OpenKey or CreateKey, whose access is checked in
 * Grant, and gets back a numbered handle that remembers the key's path and granted mask. Value and
 * delete calls go through that handle until CloseKey drops it. Each program-facing call asks
 * faults_ whether to fail, except CloseKey, which only records itself.
 */
#include "fake_registry.h"

#include <cctype>

#include "code_page.h"

namespace fakes {

namespace {
constexpr std::uint32_t kKeySetValue = 0x2;
constexpr std::uint32_t kKeyCreateSubKey = 0x4;
// Any of these bits in a requested mask makes Grant treat the open as a write.
constexpr std::uint32_t kWriteBits = kKeySetValue | kKeyCreateSubKey | 0x10000 /*DELETE*/;

// What RegOpenKeyEx answers for a key that is there but may not be opened so.
platform::LookUp<platform::RegKey> AccessDenied() {
  // This failure differs from nullopt: nullopt says the key is absent, while this says it is there
  // but refused.
  return platform::LookUp<platform::RegKey>::Failed({5, "Access is denied."});
}

// Cuts at the last backslash, so "hkcu\\a\\b" gives "hkcu\\a"; a path with no backslash gives "".
std::string Parent(const std::string& path) {
  const auto cut = path.rfind('\\');
  return cut == std::string::npos ? "" : path.substr(0, cut);
}
}  // namespace

std::string Folded(const std::string& text) {
  std::string folded = text;
  // The cast to unsigned char keeps bytes above 0x7F from reaching tolower as negative values.
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

bool FakeRegistry::UserMayWriteByDefault(const std::string& folded) {
  // The prefix includes the backslash, so only keys below the user's hive qualify.
  return folded.rfind("hkcu\\", 0) == 0;
}

void FakeRegistry::AddKey(const std::string& path, std::optional<bool> userMayWrite) {
  // Walks up while a backslash is left, so "HKCU\\A\\B" adds "hkcu\\a\\b" and "hkcu\\a" but never
  // a bare "hkcu". try_emplace leaves existing keys, their rights and their values untouched.
  for (std::string p = Folded(path); p.find('\\') != std::string::npos; p = Parent(p)) {
    keys_.try_emplace(p, Key{UserMayWriteByDefault(p), {}});
  }
  // An explicit right is set only on the named key and overrides the default.
  if (userMayWrite) keys_[Folded(path)].userMayWrite = *userMayWrite;
}

void FakeRegistry::SetString(const std::string& path, const std::string& name,
                             const std::string& text, std::uint32_t type) {
  // The stored data carries its terminating NUL, so "ab" is kept as 3 bytes.
  SetRaw(path, name, type, text + '\0');
}

void FakeRegistry::SetDword(const std::string& path, const std::string& name, std::uint32_t value) {
  std::string bytes(4, '\0');
  // Bytes are stored low byte first: 0x01020304 becomes 04 03 02 01.
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  SetRaw(path, name, platform::kRegDword, bytes);
}

void FakeRegistry::SetRaw(const std::string& path, const std::string& name, std::uint32_t type,
                          const std::string& data) {
  if (!HasKey(path)) AddKey(path);
  // A value whose name matches in any case is replaced; its recorded size starts at 0.
  keys_[Folded(path)].values[Folded(name)] = {type, data, 0};
}

bool FakeRegistry::HasKey(const std::string& path) const { return keys_.count(Folded(path)) > 0; }

const platform::RegValue* FakeRegistry::Find(const std::string& path,
                                             const std::string& name) const {
  const auto key = keys_.find(Folded(path));
  if (key == keys_.end()) return nullptr;
  const auto value = key->second.values.find(Folded(name));
  return value == key->second.values.end() ? nullptr : &value->second;
}

std::map<std::string, std::string> FakeRegistry::Snapshot() const {
  std::map<std::string, std::string> snapshot;
  for (const auto& [path, key] : keys_) {
    // Each key gets an entry even when it is empty, so a key created or deleted shows up in the
    // comparison.
    snapshot[path] = "";
    for (const auto& [name, value] : key.values) {
      snapshot[path + " -> " + name] = std::to_string(value.type) + ":" + value.data;
    }
  }
  return snapshot;
}

std::string FakeRegistry::HiveName(std::uint32_t hive) {
  if (hive == platform::kHkeyCurrentUser) return "hkcu";
  if (hive == platform::kHkeyLocalMachine) return "hklm";
  // Any other hive gives "", making the path "\\..."; no key matches that, so the open reports the
  // key as absent.
  return "";
}

platform::LookUp<platform::RegKey> FakeRegistry::Grant(const std::string& folded,
                                                       std::uint32_t access) {
  const auto key = keys_.find(folded);
  if (key == keys_.end()) return std::nullopt;
  // A read-only mask is always granted on an existing key; only masks with write bits need the
  // right.
  const bool mayWrite = key->second.userMayWrite || userIsAdministrator;
  if (!mayWrite && (access & kWriteBits) != 0) return AccessDenied();
  // Handles count up from 0x100 and are never reused.
  const platform::RegKey handle = nextHandle_++;
  handles_[handle] = {folded, access};
  return handle;
}

// Every bit of needed must have been granted; needed 0 only checks that the handle is open. It
// also returns null when the key was deleted after it was opened.
FakeRegistry::Key* FakeRegistry::Lookup(platform::RegKey key, std::uint32_t needed) {
  const auto handle = handles_.find(key);
  if (handle == handles_.end() || (handle->second.access & needed) != needed) return nullptr;
  const auto found = keys_.find(handle->second.path);
  return found == keys_.end() ? nullptr : &found->second;
}

std::string FakeRegistry::ValuePath(platform::RegKey key, const std::string& name) const {
  const auto handle = handles_.find(key);
  // An unknown handle shows as "?" so the fault rule still gets a path to match on.
  return (handle == handles_.end() ? std::string("?") : handle->second.path) + " -> " + name;
}

platform::LookUp<platform::RegKey> FakeRegistry::OpenKey(std::uint32_t hive,
                                                         const std::string& path,
                                                         std::uint32_t access) noexcept {
  const std::string full = HiveName(hive) + "\\" + path;
  // The open is recorded before the fault check, so failed opens appear in openings too.
  openings.push_back({full, access});
  if (faults_.ShouldFail(Operation::RegistryOpenKey, full)) return AccessDenied();
  return Grant(Folded(full), access);
}

std::optional<platform::RegKey> FakeRegistry::CreateKey(platform::RegKey parent,
                                                        const std::string& subkey,
                                                        std::uint32_t access) noexcept {
  if (faults_.ShouldFail(Operation::RegistryCreateKey, subkey) ||
      !Lookup(parent, kKeyCreateSubKey)) {
    return std::nullopt;
  }
  // handles_[parent] is safe here because Lookup has just found that handle.
  const std::string full = handles_[parent].path + "\\" + Folded(subkey);
  // A new key is writable whatever its hive. An existing key keeps its own rights and values.
  keys_.try_emplace(full, Key{true, {}});
  const auto granted = Grant(full, access);
  if (!granted) return std::nullopt;
  return *granted;
}

platform::LookUp<platform::RegValue> FakeRegistry::QueryValue(platform::RegKey key,
                                                              const std::string& name,
                                                              std::uint32_t bufferSize) noexcept {
  // The fault is checked even when the handle is bad, so a planned failure wins over a missing
  // key.
  Key* k = Lookup(key, 0x1);
  if (faults_.ShouldFail(Operation::RegistryQueryValue, ValuePath(key, name))) {
    return platform::LookUp<platform::RegValue>::Failed(
        {faults_.CodeFor(Operation::RegistryQueryValue, 1117),
         "The request could not be performed because of an I/O device error."});
  }
  if (!k) return std::nullopt;
  const auto value = k->values.find(Folded(name));
  if (value == k->values.end()) return std::nullopt;
  const bool isString =
      value->second.type == platform::kRegSz || value->second.type == platform::kRegExpandSz;
  // String sizes are measured after conversion to the code page, with the NUL counted; other types
  // use their raw byte count.
  const std::size_t size =
      isString ? ToAnsi(value->second.data, codePage_).size() : value->second.data.size();
  // A buffer equal to the size fits; a smaller one answers nullopt and reports no size.
  if (size > bufferSize) return std::nullopt;
  return platform::RegValue{value->second.type, value->second.data,
                            static_cast<std::uint32_t>(size)};
}

bool FakeRegistry::SetValue(platform::RegKey key, const std::string& name, std::uint32_t type,
                            const std::string& data) noexcept {
  Key* k = Lookup(key, kKeySetValue);
  if (faults_.ShouldFail(Operation::RegistrySetValue, name) || !k) return false;
  // Text set without its terminator has one after it in memory, which NT counts in.
  const bool isString = type == platform::kRegSz || type == platform::kRegExpandSz;
  // "ab" is stored as "ab\0" and "" as "\0"; data already ending in NUL is kept as it is.
  const bool unterminated = isString && (data.empty() || data.back() != '\0');
  k->values[Folded(name)] = {type, unterminated ? data + '\0' : data, 0};
  return true;
}

bool FakeRegistry::DeleteKey(platform::RegKey parent, const std::string& subkey) noexcept {
  // The parent only needs to be open; the right that counts is the one on the child key itself.
  if (faults_.ShouldFail(Operation::RegistryDeleteKey, subkey) || !Lookup(parent, 0)) return false;
  const std::string full = handles_[parent].path + "\\" + Folded(subkey);
  if (!keys_.count(full) || !(keys_[full].userMayWrite || userIsAdministrator)) return false;
  // The child counts as having subkeys if any stored path has it as its direct parent.
  for (const auto& [path, key] : keys_) {
    if (Parent(path) == full) return false;  // Windows refuses a key with subkeys
  }
  keys_.erase(full);
  return true;
}

bool FakeRegistry::DeleteValue(platform::RegKey key, const std::string& name) noexcept {
  Key* k = Lookup(key, kKeySetValue);
  if (faults_.ShouldFail(Operation::RegistryDeleteValue, name) || !k) return false;
  // Also false when no value has that name.
  return k->values.erase(Folded(name)) > 0;
}

void FakeRegistry::CloseKey(platform::RegKey key) noexcept {
  faults_.Record(Operation::RegistryCloseKey);
  // Closing an unknown handle changes nothing beyond the record.
  handles_.erase(key);
}

}  // namespace fakes
