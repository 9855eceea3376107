#include "core/get_field.h"

std::string GetField(std::int16_t field, const std::string& text, const std::string& delimiter) {
  // start and end are the positions of the delimiters around the field; the
  // one before the first field is taken to stand just before the text.
  std::size_t start = 0;
  std::size_t end = 0;
  for (int k = 1; k <= field; ++k) {
    start = end;
    const std::size_t found = text.find(delimiter, start);
    if (found != std::string::npos) {
      end = found + 1;
      continue;
    }
    if (k < field) return "";
    end = text.size() + 1;
  }
  if (end <= start + 1) return "";
  return text.substr(start, end - start - 1);
}
