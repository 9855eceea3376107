#pragma once
#include <initializer_list>
#include <string>

// The lines of a message joined by "\r\n".
std::string JoinLines(std::initializer_list<std::string> lines);
// "Error：" (Japanese "ｴﾗｰ："), the last error's number and description.
std::string ErrorLine();
