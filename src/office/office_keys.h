#pragma once
#include <optional>
#include <string>

// Where Office keeps the settings of one of its applications ("Word",
// "Excel", "PowerPoint") in one version ("11.0").

// "Software\Microsoft\Office\<version>\<application>\<tail>".
std::string OfficeKey(const std::string& version, const std::string& application,
                      const std::string& tail);
// The whole-number value of a version ("11.0" is 11); 0 when there is none.
[[nodiscard]] int OfficeVersionNumber(const std::string& version);
// The application's installation folder, InstallRoot "Path" in the local
// machine, unquoted, made full and ending in "\"; nullopt when it is absent
// or names no folder.
[[nodiscard]] std::optional<std::string> InstallRootFolder(const std::string& version,
                                                           const std::string& application);
// The newest of the Office versions 12 to 9 under which the application is
// installed (its InstallRoot "Path" reads); "" when none.
std::string FindOfficeVersion(const std::string& application);
