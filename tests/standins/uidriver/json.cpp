/*
 * Builds report lines as JSON text by appending to a string. JsonObject and JsonArray each start
 * with their opening bracket, and each Add writes a comma when something is already in the body.
 * Text appends the closing bracket without changing the body, so it can be called at any point.
 * Wide text is converted to UTF-8 before it is escaped.
 */
#include "json.h"

#include <windows.h>

#include <cstdio>

namespace {

// Control characters, quotes and backslashes escaped; "\r\n" stays visible as
// such, so a report shows the exact line breaks of a text.
std::string Quoted(std::wstring_view text) {
  std::string out = "\"";
  // Escaping works on UTF-8 bytes. The bytes of multi-byte characters are all 0x80 or above, so
  // they pass through unchanged.
  for (char c : Utf8(text)) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

}  // namespace

std::string Utf8(std::wstring_view text) {
  if (text.empty()) return {};
  // The first call, with no buffer, returns the needed byte count, and the second fills a string
  // of exactly that size. A failed conversion gives a count of 0, and so an empty result.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

std::wstring Wide(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(size, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), size);
  return out;
}

void JsonObject::Key(std::string_view key) {
  // The body holds just "{" until the first field, so commas go only between fields.
  if (body_.size() > 1) body_ += ",";
  body_ += "\"";
  body_ += key;
  body_ += "\":";
}

JsonObject& JsonObject::Add(std::string_view key, std::wstring_view text) {
  Key(key);
  body_ += Quoted(text);
  return *this;
}

JsonObject& JsonObject::Add(std::string_view key, long long number) {
  Key(key);
  body_ += std::to_string(number);
  return *this;
}

JsonObject& JsonObject::AddFlag(std::string_view key, bool value) {
  Key(key);
  body_ += value ? "true" : "false";
  return *this;
}

JsonObject& JsonObject::AddRaw(std::string_view key, std::string_view json) {
  Key(key);
  body_ += json;
  return *this;
}

JsonArray& JsonArray::Add(std::string_view json) {
  if (body_.size() > 1) body_ += ",";
  body_ += json;
  return *this;
}
