/*
 * JoinLines joins message lines with "\r\n". ErrorLine formats LastError in the current language.
 * EchoedWord bounds a command-line word by character count before escaping it.
 */
#include "core/message_text.h"

#include "core/global_settings.h"
#include "core/last_error.h"
#include "core/run_log.h"

namespace {

constexpr std::size_t kEchoedCharacters = 200;

}  // namespace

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

std::string EchoedWord(const std::string& word) {
  std::size_t cut = 0;
  for (std::size_t characters = 0; cut < word.size(); ++cut) {
    // A byte of the form 10xxxxxx continues a UTF-8 character, so only the other bytes count. The
    // loop stops at the start of the 201st character, and cut lands just before it.
    const bool starts = (static_cast<unsigned char>(word[cut]) & 0xC0) != 0x80;
    if (starts && characters++ == kEchoedCharacters) break;
  }
  return EscapedText(word.substr(0, cut)) + (cut < word.size() ? "..." : "");
}
