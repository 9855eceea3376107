#pragma once
#include <cstddef>
#include <string>

namespace fakes {

// The system's ANSI code pages the fakes know: what a Japanese and what a
// Western Windows stores narrow text in.
inline constexpr unsigned kJapaneseCodePage = 932;
inline constexpr unsigned kWesternCodePage = 1252;

// UTF-8 text as the code page stores it; a character it has no byte for becomes "?".
std::string ToAnsi(const std::string& utf8, unsigned codePage);
// Text stored in the code page, as UTF-8; bytes it does not define become "?".
std::string FromAnsi(const std::string& bytes, unsigned codePage);
// Little-endian UTF-16 bytes as UTF-8.
std::string FromUtf16(const std::string& bytes);
// The UTF-16 code units of a UTF-8 text: what the wide calls count.
std::size_t WideLength(const std::string& utf8);
// The first count UTF-16 code units of a UTF-8 text, as UTF-8.
std::string WidePrefix(const std::string& utf8, std::size_t count);

}  // namespace fakes
