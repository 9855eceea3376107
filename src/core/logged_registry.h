#pragma once
#include <map>

#include "platform/registry.h"

// The registry of a logged run: each value written or deleted, and each key
// deleted, is written to the log under its full path with its outcome;
// reads pass straight through. The decorator follows the keys it hands out
// to know their paths.
class LoggedRegistry final : public platform::Registry {
 public:
  explicit LoggedRegistry(platform::Registry& registry) : registry_(registry) {}

  platform::LookUp<platform::RegKey> OpenKey(std::uint32_t hive, const std::string& path,
                                             std::uint32_t access) noexcept override;
  std::optional<platform::RegKey> CreateKey(platform::RegKey parent, const std::string& subkey,
                                            std::uint32_t access) noexcept override;
  platform::LookUp<platform::RegValue> QueryValue(platform::RegKey key, const std::string& name,
                                                  std::uint32_t bufferSize) noexcept override {
    return registry_.QueryValue(key, name, bufferSize);
  }
  bool SetValue(platform::RegKey key, const std::string& name, std::uint32_t type,
                const std::string& data) noexcept override;
  bool DeleteKey(platform::RegKey parent, const std::string& subkey) noexcept override;
  bool DeleteValue(platform::RegKey key, const std::string& name) noexcept override;
  void CloseKey(platform::RegKey key) noexcept override;

 private:
  void Remember(platform::RegKey key, platform::RegKey parent, const std::string& subkey) noexcept;
  [[nodiscard]] std::string PathOf(platform::RegKey key) const;

  platform::Registry& registry_;
  std::map<platform::RegKey, std::string> paths_;
};
