#pragma once
#include <deque>
#include <optional>
#include <string>
#include <string_view>

// One step of the driver's script, written as "verb" or "verb:argument".
inline constexpr wchar_t kDefaultButton[] = L"default";

struct Action {
  enum class Kind {
    Click,       // click:NAME presses the button of that standard name (OK, Retry, ...),
                 // click:default the button that Enter would press
    Close,       // close closes the window as its close box would
    Screenshot,  // screenshot:NAME saves the window as NAME.bmp; the window stays
    Wait,        // wait leaves the window to close by other means
  };
  Kind kind;
  std::wstring argument;
  std::wstring written;  // the step as the script wrote it, for the report

  // Whether the step is the last one spent on the current window.
  bool Answers() const { return kind != Kind::Screenshot; }
};

using Script = std::deque<Action>;

// Steps separated by commas or line breaks; nullopt (and a reason) on an unknown step.
std::optional<Script> ParseScript(std::wstring_view text, std::wstring& error);
