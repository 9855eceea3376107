// The classic runtime's conversions: text to a 16-bit integer (blanks, sign,
// fraction, exponent, &H and &O), the version strings made from a number and
// read back. Any text gives a number or error 13 or 6, never anything else;
// a number always comes back as itself.
#include <cstdint>
#include <string>

#include "core/classic_convert.h"
#include "core/runtime_failure.h"
#include "core/versions.h"
#include "fuzzing_check.h"
#include "office/office_keys.h"

namespace {

struct Converted {
  bool ok = false;
  std::int16_t value = 0;
  long failure = 0;
};

Converted Convert(const std::string& text) {
  try {
    return {true, ToInteger16(text), 0};
  } catch (const RuntimeFailure& failure) {
    Require(failure.number == 13 || failure.number == 6,
            "a conversion failed with error " + std::to_string(failure.number));
    return {false, 0, failure.number};
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The text between blanks is a sign and decimal digits alone: then its value
// is known exactly, however long it is.
bool PlainInteger(const std::string& text, std::string& digits, bool& negative) {
  std::size_t at = 0;
  while (at < text.size() && IsBlank(text[at])) ++at;
  std::size_t end = text.size();
  while (end > at && IsBlank(text[end - 1])) --end;
  negative = at < end && text[at] == '-';
  if (at < end && (text[at] == '-' || text[at] == '+')) ++at;
  digits = text.substr(at, end - at);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  return true;
}

void CheckPlainInteger(const std::string& text, const Converted& converted) {
  std::string digits;
  bool negative = false;
  if (!PlainInteger(text, digits, negative)) return;
  const long magnitude = digits.size() > 6 ? 1000000 : std::stol(digits);
  const long value = negative ? -magnitude : magnitude;
  if (value < -32768 || value > 32767) {
    Require(!converted.ok && converted.failure == 6, "a number out of range is not an overflow");
  } else {
    Require(converted.ok && converted.value == value, "a plain integer converted wrongly");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const auto number = static_cast<std::int16_t>(input.Byte() | (input.Byte() << 8));
  const std::string text = input.Rest();

  const Converted converted = Convert(text);
  CheckPlainInteger(text, converted);
  if (converted.ok) {
    const Converted again = Convert(std::to_string(converted.value));
    Require(again.ok && again.value == converted.value, "a converted number does not read back");
  }

  static_cast<void>(OfficeVersionNumber(text));
  const std::string version = MakeVersionString(number);
  Require(OfficeVersionNumber(version) == number, "a version string does not give its number");
  const Converted fromVersion = Convert(version);
  Require(fromVersion.ok && fromVersion.value == number, "a version string converts wrongly");
  for (std::int16_t kind = 0; kind <= 7; ++kind) {
    const std::string name = GetVersionName(kind, text);
    Require(name.size() <= text.size() || name == "97/98" || name == "2000" || name == "2002" ||
                name == "2003" || name == "2007" || name == "XP" || name == "97",
            "a version name that is neither a known name nor cut from the version");
  }
  return 0;
}
