#include "core/run_log.h"

#include <cstdio>

#include "core/unattended.h"
#include "platform/platform.h"

namespace {

constexpr const char* kContinuation = "    ";

std::string Timestamp() {
  const platform::LocalTime t = sys().logOutput.Now();
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d ", t.year, t.month, t.day,
                t.hour, t.minute, t.second, t.millisecond);
  return text;
}

// Every line of the entry with the time in front; a message's lines may be
// broken by "\r\n" or by a carriage return alone.
std::string Entry(const std::string& text) {
  const std::string stamp = Timestamp();
  std::string entry = stamp;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      entry += c;
      continue;
    }
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    entry += "\r\n" + stamp + kContinuation;
  }
  return entry + "\r\n";
}

}  // namespace

bool OpenRunLog(const std::string& path, const std::string& firstEntry) {
  if (!sys().logOutput.AppendToFile(path, Entry(firstEntry))) return false;
  UnattendedRun.logPath = path;
  return true;
}

bool RunLogOpen() { return !UnattendedRun.logPath.empty(); }

void LogLine(const std::string& text) noexcept {
  if (!RunLogOpen()) return;
  try {
    // A line that cannot be written is lost; the run goes on.
    static_cast<void>(sys().logOutput.AppendToFile(UnattendedRun.logPath, Entry(text)));
  } catch (...) {  // NOLINT(bugprone-empty-catch): the log never stops the run
  }
}
