#include "core/last_error.h"

namespace {
ClassicError g_lastError;
}

const ClassicError& LastError() { return g_lastError; }

void ClearLastError() { g_lastError = {}; }

void RestoreLastError(const ClassicError& error) { g_lastError = error; }

void RaiseLastError(const platform::SysError& error) {
  // A report without a code says nothing about what failed: keep what is known.
  if (error.code != 0) g_lastError = ToClassicError(error);
}

void NoteFailure(const std::optional<platform::SysError>& result) {
  if (result) RaiseLastError(*result);
}

bool RecordFailure(const std::optional<platform::SysError>& result) {
  NoteFailure(result);
  return result.has_value();
}
