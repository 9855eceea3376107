#pragma once
#include "startup/runtime_failure.h"

// The end of a start that failed: one box with the failure's number and
// description in the language of "Vida.ini", then the dialog goes.
void ShowStartupError(const RuntimeFailure& failure);
