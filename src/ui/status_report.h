#pragma once
#include <string>
#include <vector>

// Each application's state as the survey found it (version, product
// component, coordinated), one line each, to the log.
void LogApplications();
// /status: those lines and a verdict to the log and the console, then the
// run ends without changing anything. Its outcome: done when every
// application the options name (every usable one when none is named) is
// coordinated, not coordinated otherwise. words: the command line's words
// from index 1, options only.
void ReportStatus(const std::vector<std::string>& words);
