#include "plugins/installed_plugins.h"

#include "core/product.h"
#include "core/registry.h"
#include "platform/registry.h"

void MarkPluginInstalled(std::uint32_t bit, bool installed) {
  constexpr const char* kValue = "INSTALLED PLUGINS";
  std::uint32_t bits = 0;
  if (!RegReadDword(platform::kHkeyLocalMachine, kSystemInfoKey, kValue, bits)) return;
  bits = installed ? (bits | bit) : (bits & ~bit);
  // The record is a courtesy to the product: the plug-in works without it.
  static_cast<void>(RegWriteDword(platform::kHkeyLocalMachine, kSystemInfoKey, kValue, bits));
}
