#pragma once

// Whether the word processor's menu file "pelixapl.ini" in its option folder
// has a section whose ITEM begins with the product's entry "VELTA:翻訳".
[[nodiscard]] bool IsPelixMenuItemInPlace();
