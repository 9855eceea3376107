#pragma once

// Looks for the Word templates of the other product versions listed in
// [Addin] of "Vida.ini" and, if the user agrees when the first is found,
// deletes them all. Always true.
[[nodiscard]] bool DetectOtherWordVersions();
