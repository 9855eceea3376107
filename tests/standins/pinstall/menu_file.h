#pragma once
// The word processor's application menu, pelixapl.ini: one section a menu
// entry, whose "ITEM" value is the entry's caption. The file is in the
// system's ANSI code page, as the word processor writes it, and is edited
// line by line, so that the user's own lines stay byte for byte as they were.
#include <string>

namespace pinstall {

// The caption of our entry; an entry is ours when its ITEM begins with it.
inline constexpr wchar_t kItemText[] = L"VELTA:翻訳";

// Adds our entry as a new last section "[APL<n>]" (n the smallest number no
// section has) with "ITEM=VELTA:翻訳", unless an entry of ours is there; a
// missing file is made. False when the file cannot be read or written, or
// the system's code page cannot write the caption.
bool AddItem(const std::wstring& file);

// Removes every section that is an entry of ours, header to the next
// header; a missing file has none. False when the file cannot be read or
// written.
bool RemoveItem(const std::wstring& file);

}  // namespace pinstall
