#pragma once
#include <cstdint>
#include <string>

// Converts text to a 16-bit integer the way the classic runtime's implicit
// conversion does: blanks around the number, a sign, a decimal fraction
// (rounded half to even), an exponent, and &H / &O prefixes are accepted.
// Throws RuntimeFailure 13 (type mismatch) for text that is not a number and
// 6 (overflow) for a number outside -32768 to 32767.
std::int16_t ToInteger16(const std::string& text);
