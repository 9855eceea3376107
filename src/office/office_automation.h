#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/automation.h"
#include "platform/look_up.h"

// The Office automation client that Word and Excel share. It works in the
// continue-on-failure way: each failing call is noted as the last error and
// the caller goes on; the last error then tells what failed while the
// application was driven.

// Starts a new instance of progId ("Word.Application"), clearing the last
// error first; null, with the last error set, when it does not start.
[[nodiscard]] std::unique_ptr<platform::OfficeApplication> StartOfficeApplication(
    const std::string& progId);
// The number (from 1) of the first add-in whose Name is fileName, compared
// without regard to case; nothing when the list has none; failed when the
// list, or a name in it, could not be read and no entry was found.
[[nodiscard]] platform::LookUp<long> FindAddinEntry(platform::OfficeApplication& application,
                                                    const std::string& fileName);
// Tells the application to quit.
void QuitOfficeApplication(platform::OfficeApplication& application);
