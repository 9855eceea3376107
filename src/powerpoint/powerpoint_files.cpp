/*
 * Locates the add-in file: the shipped copy beside the program, a test for whether a path names
 * that copy, and the add-in's path inside a given folder.
 */
#include "powerpoint/powerpoint_files.h"

#include "core/path_text.h"
#include "core/shipped_files.h"
#include "powerpoint/powerpoint_registration.h"

std::string ShippedPowerPointAddin() { return ShippedFile(kPowerPointAddin); }

bool IsShippedPowerPointAddin(const std::string& path) {
  return IsShippedFile(path, kPowerPointAddin);
}

std::optional<std::string> PowerPointAddinInFolder(const std::optional<std::string>& folder) {
  if (!folder) return std::nullopt;
  // A trailing separator is dropped first, so the join always has exactly one backslash.
  return WithoutTrailingSeparator(*folder) + "\\" + kPowerPointAddin;
}
