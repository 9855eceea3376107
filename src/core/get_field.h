#pragma once
#include <cstdint>
#include <string>

// Field number field (counted from 1) of text whose fields are separated by
// the one-character delimiter; "" when the text has fewer fields or the field is empty.
std::string GetField(std::int16_t field, const std::string& text, const std::string& delimiter);
