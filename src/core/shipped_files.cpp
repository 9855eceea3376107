#include "core/shipped_files.h"

#include "core/path_text.h"
#include "platform/platform.h"

std::string ShippedFile(const std::string& name) {
  return WithSeparator(sys().files.ProgramFolder()) + name;
}

bool IsShippedFile(const std::string& path, const std::string& name) {
  return sys().files.SameFile(path, ShippedFile(name));
}
