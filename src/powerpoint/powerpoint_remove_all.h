#pragma once
#include "core/failure_box.h"

// Removes the PowerPoint coordination everywhere, as the product's
// uninstaller asks: the registration in the hive of the layout, and the one
// of an unattended installation's own folder.
void RemovePowerPointEverywhere(const FailureBox& failed);
