#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/app_kind.h"

namespace sweep {

// What "the failure was told" means: in the application's own words, under
// its own title, in a box that shows a failure. The texts are the program's
// own (its message builders), with every folder, error number and
// description, and tool bar name they take left open.

// Builds the texts once; call before any scenario is made (it installs a
// machine of its own for the texts that ask the system's version).
void LearnFailureTexts();

// Whether text is one of the application's failure texts when it is set up
// (install) or removed, the text of its running-application check included.
[[nodiscard]] bool IsFailureText(AppKind app, bool install, const std::string& text);
// Whether text is the start-up error's: the run ended before its work.
[[nodiscard]] bool IsStartupErrorText(const std::string& text);

// The application a box title names (English, as every scenario runs);
// nullopt for the program's own title or any other.
[[nodiscard]] std::optional<AppKind> AppOfTitle(const std::string& title);
// The program's own title.
[[nodiscard]] const std::string& ProgramTitle();

// An OK box (with or without Help) with the exclamation or the stop icon.
[[nodiscard]] bool IsFailureStyle(std::uint32_t style);
// A Yes/No question: another version's add-ins are found.
[[nodiscard]] bool IsQuestionStyle(std::uint32_t style);

// The application's name as the sweep's messages give it.
[[nodiscard]] const char* NameOf(AppKind app);

}  // namespace sweep
