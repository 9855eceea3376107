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

std::string Escape(unsigned code) {
  char text[8];
  std::snprintf(text, sizeof text, "\\u%04X", code);
  return text;
}

// How many bytes from at make a character a record may not hold raw, and
// which: a C0 control or DEL in one byte, U+0085 in two, U+2028 and U+2029
// in three; 0 for any other.
std::size_t Unwanted(const std::string& text, std::size_t at, unsigned& code) {
  const auto byte = [&](std::size_t i) {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
  };
  const unsigned first = byte(at);
  if (first < 0x20 || first == 0x7F) {
    code = first;
    return 1;
  }
  if (first == 0xC2 && byte(at + 1) == 0x85) {
    code = 0x85;
    return 2;
  }
  if (first == 0xE2 && byte(at + 1) == 0x80 && (byte(at + 2) == 0xA8 || byte(at + 2) == 0xA9)) {
    code = 0x2000 + byte(at + 2) - 0x80;
    return 3;
  }
  return 0;
}

// Every line of the entry with the time in front; a message's lines may be
// broken by "\r\n" or by a carriage return alone.
std::string Entry(const std::string& text, LineBreaks breaks) {
  const std::string stamp = Timestamp();
  if (breaks == LineBreaks::Escaped) return stamp + EscapedText(text) + "\r\n";
  const std::string kept = EscapedText(text, true);
  std::string entry = stamp;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const char c = kept[i];
    if (c != '\r' && c != '\n') {
      entry += c;
      continue;
    }
    if (c == '\r' && i + 1 < kept.size() && kept[i + 1] == '\n') ++i;
    entry += "\r\n" + stamp + kContinuation;
  }
  return entry + "\r\n";
}

}  // namespace

std::string EscapedText(const std::string& text, bool keepLineBreaks) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    unsigned code = 0;
    const std::size_t length = Unwanted(text, i, code);
    const bool lineBreak = code == '\r' || code == '\n';
    if (length == 0 || (lineBreak && keepLineBreaks)) {
      escaped += text[i++];
      continue;
    }
    escaped += Escape(code);
    i += length;
  }
  return escaped;
}

bool OpenRunLog(const std::string& path, bool create, const std::string& firstEntry) {
  auto& output = sys().logOutput;
  const auto log = output.OpenLog(path, create);
  if (!log) return false;
  UnattendedRun.log = *log;
  bool written = false;
  try {
    written = output.AppendToLog(*log, Entry(firstEntry, LineBreaks::Escaped));
  } catch (...) {  // NOLINT(bugprone-empty-catch): a first entry not written is no log
  }
  if (!written) CloseRunLog();
  return written;
}

bool RunLogOpen() { return UnattendedRun.log.has_value(); }

void LogLine(const std::string& text, LineBreaks breaks) noexcept {
  if (!RunLogOpen()) return;
  try {
    // A line that cannot be written is lost; the run goes on.
    static_cast<void>(sys().logOutput.AppendToLog(*UnattendedRun.log, Entry(text, breaks)));
  } catch (...) {  // NOLINT(bugprone-empty-catch): the log never stops the run
  }
}

void CloseRunLog() noexcept {
  if (!UnattendedRun.log) return;
  sys().logOutput.CloseLog(*UnattendedRun.log);
  UnattendedRun.log.reset();
}
