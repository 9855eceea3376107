/*
 * Parses text the way the classic runtime converts it to a 16-bit integer. Spaces and tabs are
 * trimmed, the &H/&O form is tried, and then a decimal read by strtod. The value is rounded half
 * to even and range-checked. The runtime's type-mismatch or overflow failure is thrown.
 */
#include "core/classic_convert.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/runtime_failure.h"

namespace {

const RuntimeFailure kTypeMismatch{13, "Type mismatch"};
const RuntimeFailure kOverflow{6, "Overflow"};

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// "&H7FFF" or "&O17": the digits are a 16-bit pattern, so &HFFFF is -1.
std::optional<double> RadixNumber(const std::string& text) {
  // "&H" alone, or any other '&' text that is not a radix number, falls to DecimalNumber, which
  // rejects the '&' as a type mismatch.
  if (text.size() < 3 || text[0] != '&') return std::nullopt;
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(text[1])));
  const int radix = kind == 'H' ? 16 : kind == 'O' ? 8 : 0;
  if (radix == 0) return std::nullopt;
  // Only digits of the radix: strtoul would also take blanks, a sign or "0x".
  const std::string digits = text.substr(2);
  const char* allowed = radix == 16 ? "0123456789abcdefABCDEF" : "01234567";
  if (digits.find_first_not_of(allowed) != std::string::npos) return std::nullopt;
  const unsigned long value = std::strtoul(digits.c_str(), nullptr, radix);
  // Any value above 0xFFFF becomes 70000, which lies outside -32768 to 32767, so &H10000 throws
  // overflow instead of wrapping.
  if (value > 0xFFFF) return 70000.0;  // out of range whatever its sign
  // &HFFFF is 65535, whose 16-bit pattern is -1; &H8000 gives -32768.
  return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
}

std::optional<double> DecimalNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const char first = text[0];
  if (!std::isdigit(static_cast<unsigned char>(first)) && first != '.' && first != '-' &&
      first != '+') {
    return std::nullopt;
  }
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // strtod also reads hex floats, "nan" and "inf"; any x, n or i rejects the text. "1e5" passes as
  // 100000 and then overflows.
  const bool hexOrSpecial = text.find_first_of("xXnNiI") != std::string::npos;
  // Trailing junk ("12a") or nothing read ("." or "-") is a type mismatch.
  if (*end != '\0' || end == text.c_str() || hexOrSpecial) return std::nullopt;
  return value;
}

}  // namespace

std::int16_t ToInteger16(const std::string& text) {
  const std::string number = Trimmed(text);
  std::optional<double> value = RadixNumber(number);
  if (!value) value = DecimalNumber(number);
  if (!value) throw kTypeMismatch;
  // 2.5 gives 2, 3.5 gives 4, and -0.5 gives -0.
  const double rounded = std::nearbyint(*value);  // the default mode rounds half to even
  if (rounded < -32768.0 || rounded > 32767.0) throw kOverflow;
  return static_cast<std::int16_t>(rounded);
}
