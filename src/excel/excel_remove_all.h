#pragma once
#include "core/failure_box.h"

// Removes the Excel coordination everywhere, as the product's uninstaller
// asks: from every user profile, or from the current user's XLStart folder
// in the legacy layout, and from the folder of an unattended installation.
void RemoveExcelEverywhere(const FailureBox& failed);
