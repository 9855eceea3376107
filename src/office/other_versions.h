#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Earlier versions of the product left add-ins of their own, listed in the
// section "Addin" of "Vida.ini": one key per version, its value the add-in's
// base name, or for "VELTA50", "VELTA60" and "VELTA70" a comma-separated list
// with one field per application. Word, Excel and PowerPoint walk that list
// alike and differ only in what is described here.
struct OtherVersionSearch {
  std::int16_t listField;  // the field of a VELTA50/60/70 list that names this application's add-in
  const char* extension;   // appended to the base name: ".DOT", ".XLA", ".PPA"
  const char* ownFile;     // this version's add-in, which is never another version's
  // Looks for the add-in of one other version: with checkOnly, 1 when found;
  // otherwise deletes what it finds.
  std::int16_t (*find)(const std::string& file, const std::string& versionFolder, bool checkOnly);
  std::string question;  // the Yes/No question, in the current language
  std::string title;
};

// Walks the list; at the first other version's add-in found, asks the user
// once; a Yes removes that one and every later one without asking, anything
// else ends the walk. Clears the last error at the end; always true.
[[nodiscard]] bool DetectOtherVersions(const OtherVersionSearch& search);

// The folder of a version key below the product's data folder: "VELTA70"
// gives "7.0", "VELTA120" "12.0", "VELTAM20" "2.0"; "" when the key is too
// short to hold a version.
std::string VersionFolderOf(const std::string& key);

// Where an earlier version kept a copy of its add-in below the user's
// application data: "\Meridon\VELTA\<version folder>\<file>", or below
// "\Meridon\RIVIREVE" for the "VELTAM" edition's files; nullopt when the
// application-data folder is unknown or the version folder is none (empty,
// or holding a separator, as a key such as "VELTA..\..\x70" would give).
std::optional<std::string> ProductDataCopy(const std::string& file,
                                           const std::string& versionFolder);
