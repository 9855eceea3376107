/*
 * LoggedRegistry maps each key handle it opened or created to that key's full path, so later
 * writes and deletes can be logged under a readable name. OpenKey and CreateKey record the path
 * only on success, CloseKey forgets it, and PathOf looks it up. Every write and delete calls the
 * wrapped registry first and logs the outcome afterwards.
 */
#include "core/logged_registry.h"

#include <cstdint>

#include "core/run_log.h"

namespace {

// Only the current-user and local-machine hives get a short name. Any other handle yields "",
// which PathOf takes to mean the key is not a hive.
std::string HiveName(platform::RegKey hive) {
  if (hive == platform::kHkeyCurrentUser) return "HKCU";
  if (hive == platform::kHkeyLocalMachine) return "HKLM";
  return "";
}

// Strings as their text, numbers as numbers, anything else by its size.
std::string ValueText(std::uint32_t type, const std::string& data) {
  if (type == platform::kRegSz || type == platform::kRegExpandSz) {
    std::string quoted = "\"";
    // The data is cut at its first NUL, which keeps the stored terminator, and anything after it,
    // out of the log.
    quoted += data.substr(0, data.find('\0'));
    return quoted + "\"";
  }
  if (type == platform::kRegDword && data.size() == 4) {
    std::uint32_t number = 0;
    // The four bytes are read little-endian: bytes 01 00 00 00 give 1.
    for (int i = 3; i >= 0; --i) number = (number << 8) | static_cast<unsigned char>(data[i]);
    return "dword " + std::to_string(number);
  }
  return std::to_string(data.size()) + " bytes of type " + std::to_string(type);
}

}  // namespace

// The hive is remembered as the parent, so a key opened under HKLM at "SOFTWARE\\X" is logged as
// "HKLM\\SOFTWARE\\X".
platform::LookUp<platform::RegKey> LoggedRegistry::OpenKey(std::uint32_t hive,
                                                           const std::string& path,
                                                           std::uint32_t access) noexcept {
  auto key = registry_.OpenKey(hive, path, access);
  if (key) Remember(*key, hive, path);
  return key;
}

std::optional<platform::RegKey> LoggedRegistry::CreateKey(platform::RegKey parent,
                                                          const std::string& subkey,
                                                          std::uint32_t access) noexcept {
  const auto key = registry_.CreateKey(parent, subkey, access);
  if (key) Remember(*key, parent, subkey);
  return key;
}

bool LoggedRegistry::SetValue(platform::RegKey key, const std::string& name, std::uint32_t type,
                              const std::string& data) noexcept {
  const bool written = registry_.SetValue(key, name, type, data);
  LogEntry([&] {
    return std::string(written ? "registry value written: " : "registry value not written: ") +
           PathOf(key) + " \"" + name + "\" = " + ValueText(type, data);
  });
  return written;
}

bool LoggedRegistry::DeleteKey(platform::RegKey parent, const std::string& subkey) noexcept {
  const bool deleted = registry_.DeleteKey(parent, subkey);
  LogEntry([&] {
    return std::string(deleted ? "registry key deleted: " : "registry key not deleted: ") +
           PathOf(parent) + "\\" + subkey;
  });
  return deleted;
}

bool LoggedRegistry::DeleteValue(platform::RegKey key, const std::string& name) noexcept {
  const bool deleted = registry_.DeleteValue(key, name);
  LogEntry([&] {
    return std::string(deleted ? "registry value deleted: " : "registry value not deleted: ") +
           PathOf(key) + " \"" + name + "\"";
  });
  return deleted;
}

void LoggedRegistry::CloseKey(platform::RegKey key) noexcept {
  registry_.CloseKey(key);
  // Dropping the entry stops a handle value the system hands out again later from inheriting a
  // stale path.
  paths_.erase(key);
}

void LoggedRegistry::Remember(platform::RegKey key, platform::RegKey parent,
                              const std::string& subkey) noexcept {
  // Remember is noexcept, so an exception thrown while building the string or growing the map is
  // caught here rather than ending the program.
  try {
    paths_[key] = PathOf(parent) + "\\" + subkey;
  } catch (...) {  // NOLINT(bugprone-empty-catch): the key is then logged without its path
  }
}

std::string LoggedRegistry::PathOf(platform::RegKey key) const {
  std::string hive = HiveName(key);
  if (!hive.empty()) return hive;
  // A handle that came from neither OpenKey nor CreateKey, or whose path could not be stored,
  // shows as "(a key)".
  const auto known = paths_.find(key);
  return known == paths_.end() ? "(a key)" : known->second;
}
