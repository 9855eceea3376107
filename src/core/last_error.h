#pragma once
#include <optional>

#include "core/classic_error.h"
#include "platform/handles.h"

// The error of the last step that failed while an operation carries on
// regardless; the operation looks at it only where it has to decide.
const ClassicError& LastError();
// Back to number 0 and description "".
void ClearLastError();
// Makes an error noted before the last error again, for the message that tells of it.
void RestoreLastError(const ClassicError& error);
// Notes a failure the platform reported as the last error.
void RaiseLastError(const platform::SysError& error);
// Notes the failure of a step, if it failed, and goes on.
void NoteFailure(const std::optional<platform::SysError>& result);
// Notes the failure of a step, if it failed; true when it did.
[[nodiscard]] bool RecordFailure(const std::optional<platform::SysError>& result);
