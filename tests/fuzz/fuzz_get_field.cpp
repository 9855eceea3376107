// GetField on any text, field number and delimiter character, held to a
// plain split of the text: the fields are what lies between delimiters, and
// put back together with the delimiter they are the text again.
#include <cstdint>
#include <string>
#include <vector>

#include "core/get_field.h"
#include "fuzzing_check.h"

namespace {

std::vector<std::string> Split(const std::string& text, char delimiter) {
  std::vector<std::string> fields(1);
  for (const char c : text) {
    if (c == delimiter) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const auto field = static_cast<std::int16_t>(input.Byte() | (input.Byte() << 8));
  const std::string delimiter(1, static_cast<char>(input.Byte()));
  const std::string text = input.Rest();

  const std::vector<std::string> fields = Split(text, delimiter[0]);
  const bool inText = field >= 1 && static_cast<std::size_t>(field) <= fields.size();
  const std::string expected = inText ? fields[field - 1] : "";
  Require(GetField(field, text, delimiter) == expected,
          "field " + std::to_string(field) + " is not the text between its delimiters");

  std::string joined;
  for (std::size_t k = 1; k <= fields.size() && k <= 0x7FFF; ++k) {
    if (k > 1) joined += delimiter;
    joined += GetField(static_cast<std::int16_t>(k), text, delimiter);
  }
  if (fields.size() <= 0x7FFF) Require(joined == text, "the fields do not make up the text");
  return 0;
}
