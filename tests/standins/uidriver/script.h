#pragma once
#include <deque>
#include <optional>
#include <string>
#include <string_view>

// One step of the driver's script, written as "verb" or "verb:argument".
// Each step acts on the newest window of the program still shown.
inline constexpr wchar_t kDefaultButton[] = L"default";

struct Action {
  enum class Kind {
    Click,       // click:NAME presses the shown push button whose caption reads NAME
                 // ("&Help" reads Help), else the button of that standard name (OK,
                 // Retry, ...); click:default the button that Enter would press
    Tick,        // tick:START ticks the check box whose caption begins with START
    Untick,      // untick:START clears it
    TickAll,     // tick-all ticks every shown, enabled check box
    UntickAll,   // untick-all clears every shown, enabled check box
    Key,         // key:F1, key:Esc, key:Enter press that key on the focused control
    Minimise,    // minimise the window
    Report,      // report the window again, as it is now
    RunAgain,    // run-again starts a second copy of the program, waits for its end
    RunWith,     // run-with:ARGUMENTS the same with these arguments instead of the first copy's
    Close,       // close closes the window as its close box would
    Screenshot,  // screenshot:NAME saves the window as NAME.bmp; the window stays
    Wait,        // wait leaves the window to close by other means
  };
  Kind kind;
  std::wstring argument;
  std::wstring written;  // the step as the script wrote it, for the report

  // Whether the program is expected to change what it shows: the next step
  // waits until a window has gone or a new one is there.
  bool AwaitsChange() const {
    return kind == Kind::Click || kind == Kind::Key || kind == Kind::Close || kind == Kind::Wait;
  }
};

using Script = std::deque<Action>;

// Steps separated by commas or line breaks; nullopt (and a reason) on an unknown step.
std::optional<Script> ParseScript(std::wstring_view text, std::wstring& error);

// The virtual-key code of a key's name in a key step, 0 for an unknown name.
unsigned KeyCode(const std::wstring& name);
