/*
 * Adapts the Win32 registry to platform::Registry, converting UTF-8 names to UTF-16 for the wide
 * calls. Keys cross the interface as platform::RegKey integers: the two hive numbers map to the
 * predefined roots, and any other value is an HKEY cast to an integer. OpenKey accepts only a hive
 * as its root, while the other calls take any key. QueryValue first reads the whole value through
 * ReadRaw and only then applies the caller's buffer limit; CloseKey leaves the hive roots alone.
 */
#include "platform/win32/win32_registry.h"

#include <vector>

#include "platform/win32/sys_error.h"
#include "platform/win32/win32.h"

namespace win32 {
namespace {

// The program names its two hives by their classic numbers; anything else
// is a key this adapter handed out.
HKEY ToHkey(platform::RegKey key) {
  if (key == platform::kHkeyCurrentUser) return HKEY_CURRENT_USER;
  if (key == platform::kHkeyLocalMachine) return HKEY_LOCAL_MACHINE;
  return reinterpret_cast<HKEY>(key);
}

platform::RegKey FromHkey(HKEY key) { return reinterpret_cast<platform::RegKey>(key); }

bool IsHive(platform::RegKey key) {
  return key == platform::kHkeyCurrentUser || key == platform::kHkeyLocalMachine;
}

// Only these two types are converted between UTF-16 and UTF-8; every other type, REG_MULTI_SZ
// included, passes as raw bytes.
bool IsStringType(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ; }

struct RawValue {
  DWORD type = 0;
  std::vector<BYTE> bytes;
};

// The whole stored value, however large; the caller's buffer rule comes after.
platform::LookUp<RawValue> ReadRaw(HKEY key, const std::wstring& name) {
  RawValue value;
  DWORD size = 0;
  // With no buffer, this first call only learns the type and size.
  LSTATUS status = RegQueryValueExW(key, name.c_str(), nullptr, &value.type, nullptr, &size);
  // The loop repeats when the value grows between the size query and the read: ERROR_MORE_DATA
  // updates size and the buffer is enlarged again, while any other status leaves the loop.
  while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
    value.bytes.resize(size);
    status = RegQueryValueExW(key, name.c_str(), nullptr, &value.type, value.bytes.data(), &size);
    if (status == ERROR_SUCCESS) {
      // The size actually written can be smaller than the first query, so the vector is trimmed to
      // it.
      value.bytes.resize(size);
      return value;
    }
  }
  return NotFound<RawValue>(static_cast<std::uint32_t>(status));
}

}  // namespace

platform::LookUp<platform::RegKey> Win32Registry::OpenKey(std::uint32_t hive,
                                                          const std::string& path,
                                                          std::uint32_t access) noexcept {
  // A root that is not one of the two hive numbers is refused with an empty result rather than
  // being cast to an HKEY.
  if (!IsHive(hive)) return std::nullopt;
  HKEY key = nullptr;
  const LSTATUS status = RegOpenKeyExW(ToHkey(hive), ToUtf16(path).c_str(), 0, access, &key);
  if (status != ERROR_SUCCESS) return NotFound<platform::RegKey>(status);
  return FromHkey(key);
}

std::optional<platform::RegKey> Win32Registry::CreateKey(platform::RegKey parent,
                                                         const std::string& subkey,
                                                         std::uint32_t access) noexcept {
  HKEY key = nullptr;
  // RegCreateKeyExW also opens a key that already exists; since the disposition is not requested,
  // callers cannot tell whether the key was new.
  if (RegCreateKeyExW(ToHkey(parent), ToUtf16(subkey).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      access, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return FromHkey(key);
}

// Strings come back as UTF-8 with exactly the NULs stored, but are measured
// against the buffer as the ANSI code page would store them, as the
// program's buffers have always been counted.
platform::LookUp<platform::RegValue> Win32Registry::QueryValue(platform::RegKey key,
                                                               const std::string& name,
                                                               std::uint32_t bufferSize) noexcept {
  const auto raw = ReadRaw(ToHkey(key), ToUtf16(name));
  // A failure keeps its error code, and an empty look-up stays empty, so callers can still tell
  // the two apart.
  if (raw.failed()) return platform::LookUp<platform::RegValue>::Failed(raw.error());
  if (!raw) return std::nullopt;
  // Non-string values are returned byte for byte and measured in bytes; for example a REG_DWORD is
  // 4 bytes, so a bufferSize of 3 yields nothing.
  if (!IsStringType(raw->type)) {
    const auto size = static_cast<std::uint32_t>(raw->bytes.size());
    if (size > bufferSize) return std::nullopt;
    return platform::RegValue{raw->type, std::string(raw->bytes.begin(), raw->bytes.end()), size};
  }
  // The byte count is halved to whole characters (an odd trailing byte is dropped), and any NULs
  // stored in the value are kept.
  const std::wstring_view text(reinterpret_cast<const wchar_t*>(raw->bytes.data()),
                               raw->bytes.size() / sizeof(wchar_t));
  // Example: a value holding é followed by a NUL measures 2 against the buffer under a single-byte
  // ANSI code page, although its UTF-8 text is 3 bytes.
  const auto size = static_cast<std::uint32_t>(ToAnsi(text).size());
  if (size > bufferSize) return std::nullopt;
  return platform::RegValue{raw->type, ToUtf8(text), size};
}

bool Win32Registry::SetValue(platform::RegKey key, const std::string& name, std::uint32_t type,
                             const std::string& data) noexcept {
  std::wstring text;
  const BYTE* bytes = reinterpret_cast<const BYTE*>(data.data());
  std::size_t size = data.size();
  // A string is stored as UTF-16 without a terminating NUL unless data itself ends in one, because
  // text.size() excludes the terminator.
  if (IsStringType(type)) {
    text = ToUtf16(data);
    bytes = reinterpret_cast<const BYTE*>(text.data());
    size = text.size() * sizeof(wchar_t);
  }
  return RegSetValueExW(ToHkey(key), ToUtf16(name).c_str(), 0, type, bytes,
                        static_cast<DWORD>(size)) == ERROR_SUCCESS;
}

bool Win32Registry::DeleteKey(platform::RegKey parent, const std::string& subkey) noexcept {
  // RegDeleteKeyW fails on a key that still has subkeys, so a tree must be removed from the bottom
  // up.
  return RegDeleteKeyW(ToHkey(parent), ToUtf16(subkey).c_str()) == ERROR_SUCCESS;
}

bool Win32Registry::DeleteValue(platform::RegKey key, const std::string& name) noexcept {
  return RegDeleteValueW(ToHkey(key), ToUtf16(name).c_str()) == ERROR_SUCCESS;
}

void Win32Registry::CloseKey(platform::RegKey key) noexcept {
  // The hive numbers were never opened by this adapter, so they are skipped.
  if (!IsHive(key)) RegCloseKey(ToHkey(key));
}

}  // namespace win32
