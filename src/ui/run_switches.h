#pragma once
#include <string>
#include <vector>

// Switches written in front of the command line's words, each beginning
// with "/", in any case; a "/" word after the first other word is one of
// those words, as it always was:
//   /quiet        no window and no box: each box is answered without a person
//   /log[:PATH]   a log appended to PATH, or to LinkPrep.log in the user's
//                 temporary folder
//   /status       the survey, to the log and the console; nothing is changed
//   /? or /help   the help, to the console or in a box; nothing is changed
// A run given any of them ends with an exit code.

// Reads the switches from the process's command line, checks the words that
// follow them and then starts the log. False when the run must end here,
// having changed nothing: the switches or the words cannot be understood, or
// the log cannot be opened (the problems are on the console, and in the log
// when one was there already), or the help was asked for and has been shown.
[[nodiscard]] bool ReadRunSwitches();
// Takes the switch words off the front of a list that ParseCommandLine filled.
void DropSwitchWords(std::vector<std::string>& words);
