#pragma once
#include <initializer_list>
#include <string>

// The lines of a message joined by "\r\n".
std::string JoinLines(std::initializer_list<std::string> lines);
// "Error：" (Japanese "ｴﾗｰ："), the last error's number and description.
std::string ErrorLine();
// A word of the command line as a message shows it: a word may be as long as
// the whole command line, so no more than its first 200 characters, and
// nothing in it that a console or a log reader would act on.
std::string EchoedWord(const std::string& word);
