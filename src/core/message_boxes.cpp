#include "core/message_boxes.h"

#include "core/global_settings.h"
#include "platform/platform.h"

namespace {

const std::string& TitleOrDefault(const std::string& title) {
  return title.empty() ? App.Title : title;
}

}  // namespace

std::int16_t ShowBox(const std::string& text, long style, const std::string& title) {
  return ShowBoxWithHelp(text, style, title, "", 0);
}

std::int16_t ShowBoxWithHelp(const std::string& text, long style, const std::string& title,
                             const std::string& helpFile, long helpContext) {
  return static_cast<std::int16_t>(sys().messageBoxes.Show(
      text, TitleOrDefault(title), static_cast<std::uint32_t>(style), helpFile, helpContext));
}
