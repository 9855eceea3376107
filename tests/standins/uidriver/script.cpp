/*
 * Turns the driver's script text into a deque of Actions. ParseScript splits the text at commas
 * and line breaks, trims each piece and skips blank ones. Each remaining step goes to ParseStep,
 * which looks its verb up in kVerbs, checks whether an argument is present and resolves key names
 * through KeyCode. The first bad step ends parsing: it sets the error text and returns nullopt.
 */
#include "script.h"

#include <windows.h>

#include <array>

namespace {

struct Verb {
  const wchar_t* name;
  Action::Kind kind;
  bool needsArgument;
};

// Verbs match exactly and are case-sensitive. needsArgument means the text after the colon must be
// non-empty.
constexpr std::array<Verb, 13> kVerbs{{{L"click", Action::Kind::Click, true},
                                       {L"tick", Action::Kind::Tick, true},
                                       {L"untick", Action::Kind::Untick, true},
                                       {L"tick-all", Action::Kind::TickAll, false},
                                       {L"untick-all", Action::Kind::UntickAll, false},
                                       {L"key", Action::Kind::Key, true},
                                       {L"minimise", Action::Kind::Minimise, false},
                                       {L"report", Action::Kind::Report, false},
                                       {L"run-again", Action::Kind::RunAgain, false},
                                       {L"run-with", Action::Kind::RunWith, true},
                                       {L"close", Action::Kind::Close, false},
                                       {L"screenshot", Action::Kind::Screenshot, true},
                                       {L"wait", Action::Kind::Wait, false}}};

struct NamedKey {
  const wchar_t* name;
  unsigned code;
};

// Names compare case-sensitively, so "esc" counts as unknown.
constexpr std::array<NamedKey, 3> kKeys{
    {{L"F1", VK_F1}, {L"Esc", VK_ESCAPE}, {L"Enter", VK_RETURN}}};

// Only spaces, tabs and CRs are trimmed, since LF already separates steps. A piece that is all
// whitespace becomes "", which ParseScript skips.
std::wstring Trimmed(std::wstring_view text) {
  const auto first = text.find_first_not_of(L" \t\r");
  if (first == std::wstring_view::npos) return L"";
  const auto last = text.find_last_not_of(L" \t\r");
  return std::wstring(text.substr(first, last - first + 1));
}

std::optional<Action> ParseStep(const std::wstring& step, std::wstring& error) {
  // The step splits at its first colon only, so "run-with:a:b" has the argument "a:b". With no
  // colon the argument is "".
  const auto colon = step.find(L':');
  const std::wstring verb = step.substr(0, colon);
  const std::wstring argument = colon == std::wstring::npos ? L"" : step.substr(colon + 1);
  for (const Verb& known : kVerbs) {
    if (verb != known.name) continue;
    // A mismatch happens when a verb that needs an argument has none ("click" or "click:"), or
    // when a verb that takes none has one ("close:x").
    if (known.needsArgument == argument.empty()) {
      error = L"step \"" + step + L"\": " +
              (known.needsArgument ? L"needs an argument" : L"takes no argument");
      return std::nullopt;
    }
    // Unknown key names are rejected here, so the script fails while it is being parsed rather
    // than partway through a run.
    if (known.kind == Action::Kind::Key && KeyCode(argument) == 0) {
      error = L"step \"" + step + L"\": unknown key";
      return std::nullopt;
    }
    return Action{known.kind, argument, step};
  }
  error = L"unknown step \"" + step + L"\"";
  return std::nullopt;
}

}  // namespace

unsigned KeyCode(const std::wstring& name) {
  for (const NamedKey& key : kKeys) {
    if (name == key.name) return key.code;
  }
  return 0;
}

std::optional<Script> ParseScript(std::wstring_view text, std::wstring& error) {
  Script script;
  size_t start = 0;
  // The <= lets the piece after the last separator be read. For "a," the loop reads "a", then the
  // empty piece at 2, then stops at 3. Empty text yields an empty script and no error.
  while (start <= text.size()) {
    size_t end = text.find_first_of(L",\n", start);
    if (end == std::wstring_view::npos) end = text.size();
    const std::wstring step = Trimmed(text.substr(start, end - start));
    if (!step.empty()) {
      auto action = ParseStep(step, error);
      if (!action) return std::nullopt;
      script.push_back(*action);
    }
    start = end + 1;
  }
  return script;
}
