#pragma once
#include <string>
#include <string_view>

// One JSON object per report line, built field by field in UTF-8.
class JsonObject {
 public:
  JsonObject& Add(std::string_view key, std::wstring_view text);
  JsonObject& Add(std::string_view key, long long number);
  // Not an Add overload: a string literal would silently take it.
  JsonObject& AddFlag(std::string_view key, bool value);
  // Adds an already encoded JSON value (an array or object).
  JsonObject& AddRaw(std::string_view key, std::string_view json);
  std::string Text() const { return body_ + "}"; }

 private:
  void Key(std::string_view key);
  std::string body_ = "{";
};

// A JSON array of already encoded values.
class JsonArray {
 public:
  JsonArray& Add(std::string_view json);
  std::string Text() const { return body_ + "]"; }

 private:
  std::string body_ = "[";
};

std::string Utf8(std::wstring_view text);
std::wstring Wide(std::string_view utf8);
