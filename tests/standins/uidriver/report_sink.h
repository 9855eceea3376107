#pragma once
#include <windows.h>

#include <string>

// Where report lines go: a file named on the command line, or standard output.
class ReportSink {
 public:
  explicit ReportSink(const std::wstring& path);
  ~ReportSink();
  ReportSink(const ReportSink&) = delete;
  ReportSink& operator=(const ReportSink&) = delete;

  bool ok() const { return out_ != INVALID_HANDLE_VALUE; }
  // Writes one line at once, so a reader sees each event as it happens.
  void Line(const std::string& json);

 private:
  HANDLE out_ = INVALID_HANDLE_VALUE;
  bool owned_ = false;
};
