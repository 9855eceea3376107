#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "faults.h"
#include "platform/registry.h"

namespace fakes {

// An in-memory registry that behaves as Windows does for the calls the
// program makes, including access checks on keys the user may only read and
// string sizes measured in the system's code page.
class FakeRegistry : public platform::Registry {
 public:
  FakeRegistry(Faults& faults, const unsigned& codePage) : faults_(faults), codePage_(codePage) {}

  // Test set-up and inspection. Paths are "HKLM\..." or "HKCU\...". As for
  // a standard user, the machine's keys may only be read and the user's own
  // written, unless a test says otherwise.
  void AddKey(const std::string& path, std::optional<bool> userMayWrite = std::nullopt);
  void SetString(const std::string& path, const std::string& name, const std::string& text,
                 std::uint32_t type = platform::kRegSz);
  void SetDword(const std::string& path, const std::string& name, std::uint32_t value);
  void SetRaw(const std::string& path, const std::string& name, std::uint32_t type,
              const std::string& data);
  bool HasKey(const std::string& path) const;
  // Empties the registry (handles and the record of openings too).
  void Clear() {
    keys_.clear();
    handles_.clear();
    openings.clear();
  }
  const platform::RegValue* Find(const std::string& path, const std::string& name) const;
  // Every key by its path in lower case ("hkcu\\...") and every value as
  // "key -> name", with its type and data: for comparing before and after a run.
  std::map<std::string, std::string> Snapshot() const;

  struct Opening {
    std::string path;
    std::uint32_t access;
  };
  // An administrator may write the machine's keys too.
  bool userIsAdministrator = false;
  // Every OpenKey call, in order, with the mask asked for.
  std::vector<Opening> openings;
  // Keys still open: a wrapper must close what it opened.
  std::size_t OpenHandleCount() const { return handles_.size(); }

  platform::LookUp<platform::RegKey> OpenKey(std::uint32_t hive, const std::string& path,
                                             std::uint32_t access) noexcept override;
  std::optional<platform::RegKey> CreateKey(platform::RegKey parent, const std::string& subkey,
                                            std::uint32_t access) noexcept override;
  platform::LookUp<platform::RegValue> QueryValue(platform::RegKey key, const std::string& name,
                                                  std::uint32_t bufferSize) noexcept override;
  bool SetValue(platform::RegKey key, const std::string& name, std::uint32_t type,
                const std::string& data) noexcept override;
  bool DeleteKey(platform::RegKey parent, const std::string& subkey) noexcept override;
  bool DeleteValue(platform::RegKey key, const std::string& name) noexcept override;
  void CloseKey(platform::RegKey key) noexcept override;

 private:
  struct Key {
    bool userMayWrite = false;
    std::map<std::string, platform::RegValue> values;  // by folded name
  };
  struct Handle {
    std::string path;  // folded
    std::uint32_t access;
  };
  static std::string HiveName(std::uint32_t hive);
  // "key -> name", the key in lower case: which value a call is about.
  std::string ValuePath(platform::RegKey key, const std::string& name) const;
  platform::LookUp<platform::RegKey> Grant(const std::string& folded, std::uint32_t access);
  Key* Lookup(platform::RegKey key, std::uint32_t needed);

  static bool UserMayWriteByDefault(const std::string& folded);

  Faults& faults_;
  const unsigned& codePage_;
  std::map<std::string, Key> keys_;  // by folded full path
  std::map<platform::RegKey, Handle> handles_;
  platform::RegKey nextHandle_ = 0x100;
};

}  // namespace fakes
