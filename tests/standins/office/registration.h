#pragma once
// The stand-in as a registered COM class, as an Office set-up leaves it:
// Word.Application and Word.Application.<version> naming a class whose local
// server is this program.
#include <vector>

#include "office_app.h"

namespace officestub {

// Registers the versions of one application; the unversioned name goes to
// the last of them. False when a key cannot be written.
bool Register(AppKind kind, const std::vector<int>& versions);
// Removes the versions' names and classes, and the unversioned name when it
// leads to one of them.
void Unregister(AppKind kind, const std::vector<int>& versions);

}  // namespace officestub
