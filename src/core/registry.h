#pragma once
#include <cstdint>
#include <string>

#include "core/presence.h"

// The program's only way into the registry. Each call opens what it needs,
// does one thing and closes every key again; none of them reports anything.

// Reads a string (or expandable string, unexpanded) value of up to 259 bytes.
// value: "" when the key opened but the read failed; untouched when it did not open.
[[nodiscard]] bool RegReadString(std::uint32_t hive, const std::string& key,
                                 const std::string& valueName, std::string& value);
// As RegReadString, telling also which of the two string types the value is.
[[nodiscard]] bool RegReadTypedString(std::uint32_t hive, const std::string& key,
                                      const std::string& valueName, std::string& value,
                                      std::uint32_t& type);
// Reads a string value as RegReadString does, telling also what became of
// it: Present when read; Unknown when the key or the value is or may be
// there but the system could not read it; Absent otherwise.
[[nodiscard]] Presence RegStringPresence(std::uint32_t hive, const std::string& key,
                                         const std::string& valueName, std::string& value);
// As RegReadTypedString, for a value as long as an environment variable's
// (a search path), which the system's own settings may hold.
[[nodiscard]] bool RegReadLongString(std::uint32_t hive, const std::string& key,
                                     const std::string& valueName, std::string& value,
                                     std::uint32_t& type);
// Reads a 32-bit number. value: 0 when the key opened; untouched when it did not.
[[nodiscard]] bool RegReadDword(std::uint32_t hive, const std::string& key,
                                const std::string& valueName, std::uint32_t& value);
// Stores a 32-bit number into an existing key.
[[nodiscard]] bool RegWriteDword(std::uint32_t hive, const std::string& key,
                                 const std::string& valueName, std::uint32_t value);
// Stores a string into an existing key.
[[nodiscard]] bool RegWriteString(std::uint32_t hive, const std::string& key,
                                  const std::string& valueName, const std::string& value);
// Makes sure parent\subkey exists.
[[nodiscard]] bool RegCreateSubKey(std::uint32_t hive, const std::string& parent,
                                   const std::string& subkey);
// Makes sure parent\subkey is gone; a key that may be there but does not
// open is deleted all the same.
[[nodiscard]] bool RegDeleteSubKey(std::uint32_t hive, const std::string& parent,
                                   const std::string& subkey);
// Deletes a value of an existing key.
[[nodiscard]] bool RegDeleteValue(std::uint32_t hive, const std::string& key,
                                  const std::string& valueName);
// Whether parent\subkey opens for reading.
[[nodiscard]] bool RegKeyExists(std::uint32_t hive, const std::string& parent,
                                const std::string& subkey);
// Whether parent\subkey is there: Unknown when it does not open for reading
// for a reason other than its absence.
[[nodiscard]] Presence RegKeyPresence(std::uint32_t hive, const std::string& parent,
                                      const std::string& subkey);
