/*
 * Writes report lines to standard output, or to a file that it creates and owns. ok() is false
 * when neither could be had, and then every line is dropped.
 */
#include "report_sink.h"

ReportSink::ReportSink(const std::wstring& path) {
  if (path.empty()) {
    out_ = GetStdHandle(STD_OUTPUT_HANDLE);
    // GetStdHandle gives null when there is no standard output. Null is turned into the invalid
    // value so that ok() sees it.
    if (!out_) out_ = INVALID_HANDLE_VALUE;
    return;
  }
  out_ = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
  owned_ = true;
}

ReportSink::~ReportSink() {
  if (owned_ && ok()) CloseHandle(out_);
}

void ReportSink::Line(const std::string& json) {
  if (!ok()) return;
  const std::string line = json + "\n";
  DWORD written = 0;
  WriteFile(out_, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  FlushFileBuffers(out_);
}
