/*
 * The PRODUCT TYPE dword is read and its Acrobat bit tested; a missing or unreadable value counts
 * as not Acrobat.
 */
#include "core/product_type.h"

#include <cstdint>

#include "core/product.h"
#include "core/registry.h"
#include "platform/registry.h"

bool IsAcrobatProductType() {
  std::uint32_t productType = 0;
  if (!RegReadDword(platform::kHkeyLocalMachine, kSystemInfoKey, "PRODUCT TYPE", productType)) {
    return false;
  }
  return (productType & kAcrobatProductBit) != 0;
}
