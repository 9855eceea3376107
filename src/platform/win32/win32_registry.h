/*
 * Win32 registry service for opening or creating keys, querying, setting and deleting values,
 * deleting keys and closing handles, all with UTF-8 names. OpenKey and QueryValue return a LookUp
 * that keeps a failure and its code apart from an empty answer, while CreateKey gives an empty
 * optional on any failure.
 */
#pragma once
#include "platform/registry.h"

namespace win32 {

class Win32Registry final : public platform::Registry {
 public:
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
};

}  // namespace win32
