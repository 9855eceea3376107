/*
 * These are pure text helpers for paths and names read from settings; none of them touches the
 * disk.
 */
#include "core/path_text.h"

#include <algorithm>
#include <cctype>

std::string UpperCase(std::string text) {
  // Each byte is first turned into an unsigned char, since std::toupper on a negative char is
  // undefined.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

std::string StripQuotes(const std::string& path) {
  const auto first = path.find_first_not_of('"');
  // An empty text, or one of quotes only, gives "". Inner quotes stay: "\"a\"b\"" becomes a"b.
  if (first == std::string::npos) return "";
  return path.substr(first, path.find_last_not_of('"') - first + 1);
}

std::string WithSeparator(const std::string& path) {
  return !path.empty() && path.back() == '\\' ? path : path + "\\";
}

std::string WithoutTrailingSeparator(const std::string& path) {
  return !path.empty() && path.back() == '\\' ? path.substr(0, path.size() - 1) : path;
}

bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name.find_first_of("\\/:*?\"<>|") == std::string::npos;
}
