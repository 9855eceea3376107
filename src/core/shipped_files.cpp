/*
 * Resolves names to files beside the program's folder, and tests whether a given path is one of
 * them by file identity.
 */
#include "core/shipped_files.h"

#include "core/path_text.h"
#include "platform/platform.h"

std::string ShippedFile(const std::string& name) {
  const std::string folder = sys().files.ProgramFolder();
  return folder.empty() ? std::string() : WithSeparator(folder) + name;
}

bool IsShippedFile(const std::string& path, const std::string& name) {
  return sys().files.SameFile(path, ShippedFile(name));
}
