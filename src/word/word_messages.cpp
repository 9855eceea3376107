/*
 * JoinLines puts CR LF between lines but not after the last one. For example, {"a", "", "b"} gives
 * "a\r\n\r\nb", and an empty list gives "". ErrorLine puts the last error's number and description
 * after an "Error" heading.
 */
#include "word/word_messages.h"

#include "common/last_error.h"
#include "startup/global_settings.h"

std::string JoinLines(std::initializer_list<std::string> lines) {
  std::string text;
  bool first = true;
  for (const std::string& line : lines) {
    if (!first) text += "\r\n";
    text += line;
    first = false;
  }
  return text;
}

std::string ErrorLine() {
  return std::string(Txt("ｴﾗｰ：", "Error：")) + std::to_string(LastError().number) + " " +
         LastError().description;
}
