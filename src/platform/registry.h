#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/handles.h"
#include "platform/look_up.h"

namespace platform {

inline constexpr std::uint32_t kHkeyCurrentUser = 0x80000001;
inline constexpr std::uint32_t kHkeyLocalMachine = 0x80000002;

inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr std::uint32_t kRegDword = 4;

// A value as it came out of the registry. For the string types the data is
// the stored text in UTF-8, terminating NUL included when one was stored;
// for every other type it is the raw bytes. size is what the value takes in
// the caller's buffer: bytes in the system code page for the string types.
struct RegValue {
  std::uint32_t type = 0;
  std::string data;
  std::uint32_t size = 0;
};

// The registry at the level of the system calls, so that every wrapper rule
// (masks, buffer sizes, NUL and type checks) stays in the program.
class Registry {
 public:
  virtual ~Registry() = default;

  // Opens hive\path with the given access mask: nothing when the key is not
  // there; failed when it is or may be there but does not open (access denied).
  [[nodiscard]] virtual LookUp<RegKey> OpenKey(std::uint32_t hive, const std::string& path,
                                               std::uint32_t access) noexcept = 0;
  // Creates or opens the non-volatile subkey of an open parent with the given access.
  [[nodiscard]] virtual std::optional<RegKey> CreateKey(RegKey parent, const std::string& subkey,
                                                        std::uint32_t access) noexcept = 0;
  // Reads a value into a buffer of bufferSize bytes, measured as the system
  // code page stores it: nothing when it is missing or larger than the
  // buffer; failed when it is or may be there but could not be read.
  [[nodiscard]] virtual LookUp<RegValue> QueryValue(RegKey key, const std::string& name,
                                                    std::uint32_t bufferSize) noexcept = 0;
  // Stores a value of the given type; string data is UTF-8 with its terminating NUL.
  [[nodiscard]] virtual bool SetValue(RegKey key, const std::string& name, std::uint32_t type,
                                      const std::string& data) noexcept = 0;
  // Deletes the subkey (which must have no subkeys) of an open parent.
  [[nodiscard]] virtual bool DeleteKey(RegKey parent, const std::string& subkey) noexcept = 0;
  // Deletes a named value of an open key.
  [[nodiscard]] virtual bool DeleteValue(RegKey key, const std::string& name) noexcept = 0;
  // Closes a key opened or created above.
  virtual void CloseKey(RegKey key) noexcept = 0;
};

}  // namespace platform
