#pragma once
// What a test sets for the stand-in, under
// HKCU\Software\LinkPrepStandIns\Office.
#include <windows.h>

#include <optional>
#include <string>

#include "office_app.h"

namespace officestub {

// "StateFolder": where the add-in lists are kept; the program's own folder
// when unset.
std::wstring StateFolder();
// "RefuseWord" / "RefuseExcel" (DWORD): the application refuses to start,
// and with which error: 1 for CO_E_SERVER_EXEC_FAILURE (what Windows reports
// for an Office that does not start), or the error code itself. nullopt
// when it starts (unset or 0).
std::optional<HRESULT> RefusalOf(const OfficeApp& app);
// The stand-in's own program file.
std::wstring ProgramPath();

}  // namespace officestub
