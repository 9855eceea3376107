/*
 * Reads values and section names from INI-style profile files through the wide Win32 calls, into a
 * buffer whose size the caller chooses. The Buffer helper clamps that size, keeps the buffer's
 * address valid, and converts the characters the system reports back to UTF-8 alongside the raw
 * count.
 */
#include "platform/win32/win32_profile.h"

#include <algorithm>
#include <vector>

#include "platform/win32/win32.h"

namespace win32 {
namespace {

// A buffer of the caller's size; never empty, so that its address is valid.
struct Buffer {
  // Example: bufferSize -5 becomes size 0 with a one-character vector, so the system is told 0 but
  // still gets a valid address.
  explicit Buffer(long characters)
      : size(static_cast<DWORD>(std::max(characters, 0L))), text(std::max<DWORD>(size, 1), L'\0') {}

  // What the system reported: its count, and the buffer up to that count.
  platform::ProfileRead Read(DWORD count) const {
    // The count is clamped to the vector before text is read, while the returned count stays
    // exactly as reported.
    const std::size_t kept = std::min<std::size_t>(count, text.size());
    return {static_cast<long>(count), ToUtf8(std::wstring_view(text.data(), kept))};
  }

  DWORD size;
  std::vector<wchar_t> text;
};

}  // namespace

platform::ProfileRead Win32ProfileFiles::ReadString(const std::string& section,
                                                    const std::optional<std::string>& key,
                                                    const std::string& defaultText, long bufferSize,
                                                    const std::string& path) noexcept {
  Buffer buffer(bufferSize);
  // keyName outlives the call below; a null key asks the system for every key name in the section
  // instead of one value.
  const std::wstring keyName = key ? ToUtf16(*key) : std::wstring();
  const DWORD count = GetPrivateProfileStringW(
      ToUtf16(section).c_str(), key ? keyName.c_str() : nullptr, ToUtf16(defaultText).c_str(),
      buffer.text.data(), buffer.size, ToUtf16(path).c_str());
  return buffer.Read(count);
}

platform::ProfileRead Win32ProfileFiles::ReadSectionNames(long bufferSize,
                                                          const std::string& path) noexcept {
  Buffer buffer(bufferSize);
  const DWORD count =
      GetPrivateProfileSectionNamesW(buffer.text.data(), buffer.size, ToUtf16(path).c_str());
  return buffer.Read(count);
}

}  // namespace win32
