#pragma once
#include <string>

// The log's first entry: which build of the program ran, as whom, whether
// with an administrator's full rights, and the arguments it was given, so
// that a log collected from a fleet tells which build did what for whom.
// What the system does not tell is logged as unknown.
std::string RunStartedEntry();
