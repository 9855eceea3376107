#include "script.h"

#include <array>

#include "window_report.h"

namespace {

struct Verb {
  const wchar_t* name;
  Action::Kind kind;
  bool needsArgument;
};

constexpr std::array<Verb, 4> kVerbs{{{L"click", Action::Kind::Click, true},
                                      {L"close", Action::Kind::Close, false},
                                      {L"screenshot", Action::Kind::Screenshot, true},
                                      {L"wait", Action::Kind::Wait, false}}};

std::wstring Trimmed(std::wstring_view text) {
  const auto first = text.find_first_not_of(L" \t\r");
  if (first == std::wstring_view::npos) return L"";
  const auto last = text.find_last_not_of(L" \t\r");
  return std::wstring(text.substr(first, last - first + 1));
}

std::optional<Action> ParseStep(const std::wstring& step, std::wstring& error) {
  const auto colon = step.find(L':');
  const std::wstring verb = step.substr(0, colon);
  const std::wstring argument = colon == std::wstring::npos ? L"" : step.substr(colon + 1);
  for (const Verb& known : kVerbs) {
    if (verb != known.name) continue;
    if (known.needsArgument == argument.empty()) {
      error = L"step \"" + step + L"\": " +
              (known.needsArgument ? L"needs an argument" : L"takes no argument");
      return std::nullopt;
    }
    if (known.kind == Action::Kind::Click && argument != kDefaultButton &&
        ButtonId(argument) == 0) {
      error = L"step \"" + step + L"\": unknown button";
      return std::nullopt;
    }
    return Action{known.kind, argument, step};
  }
  error = L"unknown step \"" + step + L"\"";
  return std::nullopt;
}

}  // namespace

std::optional<Script> ParseScript(std::wstring_view text, std::wstring& error) {
  Script script;
  size_t start = 0;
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
