#pragma once
#include <string>

// The help that /? and /help show, in the current language: how the
// command line is written, what each of its words and switches does, and
// the exit codes.
std::string HelpMessage();
// Shows the help where the person who asked for it looks: on the console
// that started the program (or in its redirected output), else, started
// from Explorer, in an information box. Changes nothing.
void ShowHelp();
