#pragma once
#include <cstdint>
#include <string>

// The one way the program shows a message box, whoever asks: the dialog,
// the command line, the guards and the applications' questions alike. An
// empty title means the application title. Returns the answer that closed it.
std::int16_t ShowBox(const std::string& text, long style, const std::string& title);
// The same with a Help button that opens helpContext of helpFile.
std::int16_t ShowBoxWithHelp(const std::string& text, long style, const std::string& title,
                             const std::string& helpFile, long helpContext);
