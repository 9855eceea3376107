#pragma once
#include <string>

// A failure nobody on the way handles: it travels up to Main, which shows
// the start-up error box with its number and description and ends.
struct RuntimeFailure {
  long number = 0;
  std::string description;
};
