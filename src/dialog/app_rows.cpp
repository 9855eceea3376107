/*
 * Serves the application rows; a row is usable when its version text is set and its component flag
 * is true.
 */
#include "dialog/app_rows.h"

#include <array>

namespace {
constexpr std::array<AppRow, 0> kRows{};
}  // namespace

std::span<const AppRow> AppRows() { return kRows; }

bool IsUsable(const AppRow& row) {
  return !(GlobalSettings.*row.version).empty() && GlobalSettings.*row.component;
}
