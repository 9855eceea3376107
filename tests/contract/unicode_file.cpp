/*
 * Writes UTF-16 text as file bytes: the FF FE byte-order mark, then each unit low byte first.
 */
#include "arena.h"

std::string contract::UnicodeFile(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}
