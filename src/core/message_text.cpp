#include "core/message_text.h"

#include "core/global_settings.h"
#include "core/last_error.h"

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
