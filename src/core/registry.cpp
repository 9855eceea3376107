#include "core/registry.h"

#include <optional>

#include "platform/platform.h"

namespace {

constexpr std::uint32_t kReadOnlyNt5 = 0x19;
constexpr std::uint32_t kReadWriteLegacy = 0x1F;
constexpr std::uint32_t kKeyRead = 0x20019;
constexpr std::uint32_t kKeyWrite = 0x20006;
constexpr std::uint32_t kCreateSubKey = 0x4;
constexpr std::uint32_t kReadAndWrite = 0x2001F;
constexpr std::uint32_t kAllAccess = 0xF003F;
constexpr std::uint32_t kStringBuffer = 260;
// An environment variable's longest value, 32,767 characters, in the bytes
// of a double-byte code page.
constexpr std::uint32_t kLongStringBuffer = 65536;

// A key that closes itself.
class OpenKey {
 public:
  OpenKey(std::uint32_t hive, const std::string& path, std::uint32_t access)
      : key_(sys().registry.OpenKey(hive, path, access)) {}
  explicit OpenKey(std::optional<platform::RegKey> key) {
    if (key) key_ = *key;
  }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  ~OpenKey() {
    if (key_) sys().registry.CloseKey(*key_);
  }
  explicit operator bool() const { return static_cast<bool>(key_); }
  // Whether the key may be there although it did not open.
  [[nodiscard]] bool failed() const { return key_.failed(); }
  [[nodiscard]] platform::RegKey get() const { return *key_; }

 private:
  platform::LookUp<platform::RegKey> key_;
};

std::string SubKeyPath(const std::string& parent, const std::string& subkey) {
  return parent + "\\" + subkey;
}

// NT 5 and later can open a key for reading alone, which a user without
// write rights on the machine's tree needs; older systems wanted more. A
// system that does not tell its version is read from as NT 5 is: asking for
// write rights too would shut a user without them out of the machine's keys.
std::uint32_t StringReadMask() {
  const platform::OsVersionInfo os = sys().osVersion.Get();
  const bool unknown = os.majorVersion == 0;
  const bool readOnlyWorks = os.platformId == platform::kPlatformWin32Nt && os.majorVersion >= 5;
  return readOnlyWorks || unknown ? kReadOnlyNt5 : kReadWriteLegacy;
}

// RegReadTypedString into a buffer of the size given, telling also whether
// the system could look.
Presence ReadString(std::uint32_t hive, const std::string& key, const std::string& valueName,
                    std::uint32_t buffer, std::string& value, std::uint32_t& type) {
  OpenKey k(hive, key, StringReadMask());
  if (!k) return k.failed() ? Presence::Unknown : Presence::Absent;
  const auto read = sys().registry.QueryValue(k.get(), valueName, buffer);
  const bool isString =
      read && (read->type == platform::kRegSz || read->type == platform::kRegExpandSz);
  // The value lands in a buffer of NULs: one stored without a terminator
  // still ends at the first NUL after it, unless it fills the whole buffer.
  const bool terminated =
      isString && (read->data.find('\0') != std::string::npos || read->size < buffer);
  value = terminated ? read->data.substr(0, read->data.find('\0')) : "";
  if (!terminated) return read.failed() ? Presence::Unknown : Presence::Absent;
  type = read->type;
  return Presence::Present;
}

}  // namespace

bool RegReadString(std::uint32_t hive, const std::string& key, const std::string& valueName,
                   std::string& value) {
  std::uint32_t type = 0;
  return RegReadTypedString(hive, key, valueName, value, type);
}

bool RegReadTypedString(std::uint32_t hive, const std::string& key, const std::string& valueName,
                        std::string& value, std::uint32_t& type) {
  return ReadString(hive, key, valueName, kStringBuffer, value, type) == Presence::Present;
}

bool RegReadLongString(std::uint32_t hive, const std::string& key, const std::string& valueName,
                       std::string& value, std::uint32_t& type) {
  return ReadString(hive, key, valueName, kLongStringBuffer, value, type) == Presence::Present;
}

Presence RegStringPresence(std::uint32_t hive, const std::string& key, const std::string& valueName,
                           std::string& value) {
  std::uint32_t type = 0;
  return ReadString(hive, key, valueName, kStringBuffer, value, type);
}

bool RegReadDword(std::uint32_t hive, const std::string& key, const std::string& valueName,
                  std::uint32_t& value) {
  OpenKey k(hive, key, kKeyRead);
  if (!k) return false;
  value = 0;
  const auto read = sys().registry.QueryValue(k.get(), valueName, sizeof(std::uint32_t));
  if (!read || read->type != platform::kRegDword || read->data.size() != sizeof(std::uint32_t)) {
    return false;
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(read->data.data());
  value = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (std::uint32_t{bytes[3]} << 24);
  return true;
}

bool RegWriteDword(std::uint32_t hive, const std::string& key, const std::string& valueName,
                   std::uint32_t value) {
  OpenKey k(hive, key, kKeyWrite);
  if (!k) return false;
  const char bytes[4] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
                         static_cast<char>((value >> 16) & 0xFF),
                         static_cast<char>((value >> 24) & 0xFF)};
  return sys().registry.SetValue(k.get(), valueName, platform::kRegDword, std::string(bytes, 4));
}

bool RegWriteString(std::uint32_t hive, const std::string& key, const std::string& valueName,
                    const std::string& value) {
  OpenKey k(hive, key, kKeyWrite);
  if (!k) return false;
  return sys().registry.SetValue(k.get(), valueName, platform::kRegSz, value + '\0');
}

bool RegCreateSubKey(std::uint32_t hive, const std::string& parent, const std::string& subkey) {
  if (OpenKey existing(hive, SubKeyPath(parent, subkey), kKeyRead); existing) return true;
  OpenKey p(hive, parent, kCreateSubKey);
  if (!p) return false;
  OpenKey created(sys().registry.CreateKey(p.get(), subkey, kAllAccess));
  return static_cast<bool>(created);
}

bool RegDeleteSubKey(std::uint32_t hive, const std::string& parent, const std::string& subkey) {
  if (OpenKey existing(hive, SubKeyPath(parent, subkey), kKeyRead);
      !existing && !existing.failed()) {
    return true;
  }
  OpenKey p(hive, parent, kReadAndWrite);
  if (!p) return false;
  return sys().registry.DeleteKey(p.get(), subkey);
}

bool RegDeleteValue(std::uint32_t hive, const std::string& key, const std::string& valueName) {
  OpenKey k(hive, key, kReadAndWrite);
  if (!k) return false;
  return sys().registry.DeleteValue(k.get(), valueName);
}

bool RegKeyExists(std::uint32_t hive, const std::string& parent, const std::string& subkey) {
  return RegKeyPresence(hive, parent, subkey) == Presence::Present;
}

Presence RegKeyPresence(std::uint32_t hive, const std::string& parent, const std::string& subkey) {
  const OpenKey k(hive, SubKeyPath(parent, subkey), kKeyRead);
  if (k) return Presence::Present;
  return k.failed() ? Presence::Unknown : Presence::Absent;
}
