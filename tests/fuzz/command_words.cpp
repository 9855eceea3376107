/*
 * Splits a command line into words at unquoted blanks and tabs, and lists its characters without
 * quotes or unquoted blanks. Both walk the line once, flipping a quote flag at each double quote.
 */
#include "command_words.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<std::string> CommandWords(const std::string& line) {
  std::vector<std::string> words;
  bool inQuotes = false;
  bool inWord = false;
  for (const char c : line) {
    if (c == '"') {
      inQuotes = !inQuotes;
    } else if (!IsBlank(c)) {
      if (!inWord) words.emplace_back();
      inWord = true;
      words.back() += c;
    } else if (!inQuotes) {
      inWord = false;
    } else if (!words.empty()) {
      words.back() += c;
    }
  }
  return words;
}

std::string CommandCharacters(const std::string& line) {
  std::string characters;
  bool inQuotes = false;
  for (const char c : line) {
    if (c == '"') {
      inQuotes = !inQuotes;
    } else if (inQuotes || !IsBlank(c)) {
      characters += c;
    }
  }
  return characters;
}
