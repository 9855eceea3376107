#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fake_files.h"
#include "fake_registry.h"

// What the program did to files, each with the place its path led to when
// it was done (FakeFileSystem::PlaceOf), whether the call succeeded or not.
struct FileAct {
  enum class Kind { Copy, Delete, CreateFolder, DeleteTree };
  Kind kind;
  std::string path;         // as the program gave it
  std::string place;        // where it led
  std::string source = "";  // for a copy: where the file copied came from
  bool done = false;
};

// The exact places on the fuzzing machine that a run may change: files by
// their folder and name, the product's own folders, registry keys and values.
// A file's place is where its path leads on the machine, so no spelling of
// a path (case, 8.3 names, "..", a junction) gets past it, and no file gets
// in by its name alone.
class AllowedPlaces {
 public:
  explicit AllowedPlaces(const fakes::FakeFileSystem& files) : files_(files) {}

  // A file the program may put in place, replace or delete (full path).
  void File(const std::string& path);
  // A file the program may only delete: another version's add-in.
  void Removal(const std::string& path);
  // A folder of the product's own: it may be made or deleted with what it holds.
  void Tree(const std::string& folder);
  // A registry key ("HKCU\\...") that may be made or deleted, and values in it that may change.
  void Key(const std::string& path, const std::vector<std::string>& values);
  // A key, with values, that may only be deleted: another version's registration.
  void RemovableKey(const std::string& path, const std::vector<std::string>& values);
  // A number of which only these bits may change.
  void Bits(const std::string& key, const std::string& name, std::uint32_t bits);
  // A key where the application lists add-ins by their path: values named by an allowed file.
  void ListOfFiles(const std::string& key);
  // The folder of the files the product ships: each copy is of the one of its own name.
  void ShippedFrom(const std::string& folder);

  // Whether the place (PlaceOf) is one a file may be written at.
  [[nodiscard]] bool MayWrite(const std::string& place) const;
  [[nodiscard]] bool MayDelete(const std::string& place) const;

  // Every act at an allowed place; every change between the snapshots too.
  void RequireActsAllowed(const std::vector<FileAct>& acts) const;
  void RequireFileChangesAllowed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) const;
  void RequireRegistryChangesAllowed(const std::map<std::string, std::string>& before,
                                     const std::map<std::string, std::string>& after) const;

 private:
  [[nodiscard]] bool InTree(const std::string& place) const;
  [[nodiscard]] bool CopiesTheShippedFile(const FileAct& copy) const;
  [[nodiscard]] bool RegistryEntryMayChange(const std::string& entry, const std::string* before,
                                            const std::string* after) const;

  const fakes::FakeFileSystem& files_;
  std::set<std::string> writable_;   // file places
  std::set<std::string> deletable_;  // file places, the writable ones among them
  std::set<std::string> trees_;
  std::set<std::string> changeable_;  // registry keys and values, as the snapshot names them
  std::set<std::string> removable_;   // those that may only go
  std::map<std::string, std::uint32_t> bits_;
  std::set<std::string> lists_;
  std::string shipped_;
};
