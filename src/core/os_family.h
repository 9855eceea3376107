#pragma once

// The system's family as its version record tells it. A record the system
// could not give is zeroed, and then the family is not known: whatever
// depends on it must not be guessed from a zero.
enum class OsFamily { Nt, Older, Unknown };

[[nodiscard]] OsFamily CurrentOsFamily();
