#pragma once
#include <cstdint>
#include <string>
#include <vector>

// PowerPoint loads the add-in through a registration below its "AddIns"
// key: a key "VELTA130" with the add-in's "Path" and "AutoLoad" = -1. The
// program writes and deletes that registration itself; PowerPoint is never
// started.

inline constexpr const char* kPowerPointAddin = "VELTA130.ppa";
inline constexpr const char* kPowerPointRegistration = "VELTA130";

// The whole-number value of PowerPointVersion ("11.0" is 11); 0 when there is none.
[[nodiscard]] int PowerPointVersionNumber();
// "Software\Microsoft\Office\<version>\PowerPoint\AddIns".
std::string PowerPointAddInsKey(const std::string& version);

// The hive an installation writes: the user's for an unattended
// installation into a folder of its own, the machine's for a machine-wide
// product, the user's for PowerPoint 2000 and later on the NT family, the
// machine's otherwise. A system that does not tell its family counts as the
// NT family here: PowerPoint reads the user's hive on every system, and the
// user may write it.
[[nodiscard]] std::uint32_t PowerPointInstallHive();
// The hives a registration of PowerPoint versionNumber is looked for in: the
// machine's for a machine-wide product and for PowerPoint 97, the user's for
// PowerPoint 2000 and later on the NT family, the machine's on older systems;
// both when the system does not tell its family, which is not guessed.
[[nodiscard]] std::vector<std::uint32_t> PowerPointFindingHives(int versionNumber);
// The hives a removal clears for PowerPoint versionNumber: the user's for an
// unattended removal of a folder of its own, else those a registration is
// looked for in.
[[nodiscard]] std::vector<std::uint32_t> PowerPointRemovalHives(int versionNumber);

// Whether a registration exists for PowerPointVersion or, failing that, for
// an older version down to PowerPoint 97 (whose registrations lie in the
// machine's hive); version is where it was found, "" when nowhere.
[[nodiscard]] bool FindPowerPointAddinRegistration(std::string& version);
// Clears the registration FindPowerPointAddinRegistration finds: 0 cleared or
// nothing to clear; the key stays with -1 when "Path", -2 when "AutoLoad",
// -3 when the key itself could not be deleted.
[[nodiscard]] std::int16_t RemovePowerPointAddinRegistration();

// Deletes the registration addInsKey\name in hive, its values first: 0 when
// the key is gone (a value that was missing already does not count against
// it); otherwise -1, -2 or -3 for the first of "Path", "AutoLoad" and the
// key that could not be deleted.
[[nodiscard]] std::int16_t DeletePowerPointRegistration(std::uint32_t hive,
                                                        const std::string& addInsKey,
                                                        const std::string& name);
