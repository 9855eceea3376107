#pragma once
#include <string>

// Runs the word processor's own coordination installer, "pinstall.exe", to
// add (install) or remove the product's menu entry, and waits until it has
// ended. Always true: the installer reports its own failures, and a machine
// without it has nothing to do. The message is left as it is.
bool RunPelixInstaller(bool& install, std::string& message);
