#pragma once
// Which Office application an instance of the stand-in plays (Word or Excel,
// of one version) and the names and numbers that follow from that.
#include <windows.h>

#include <optional>
#include <string>

namespace officestub {

enum class AppKind { kWord, kExcel };

// How the two applications differ in what the program drives.
struct AppTraits {
  const wchar_t* name;          // "Word"
  const wchar_t* addInsFile;    // the persisted add-in list, in the state folder
  const wchar_t* refuseValue;   // the DWORD setting that makes it refuse to start
  HRESULT fileNotFound;         // raised by AddIns.Add for a missing file
  HRESULT noSuchAddIn;          // raised for an index outside the collection
  bool addInstalls;             // Word's Add installs when asked; Excel's never does
  bool addCopiesFromRemovable;  // Excel's Add copies a file off a removable disk when asked
  bool hasAddInManager;         // Excel remembers uninstalled add-ins in the registry
  bool addInsCanBeDeleted;      // only Word's AddIn has Delete
  bool hasWorkbooks;
};

struct OfficeApp {
  AppKind kind;
  int version;  // 11 for Office 2003, 12 for 2007, ...

  const AppTraits& Traits() const;
  // "Word.Application" (no version).
  std::wstring ProgId() const;
  // "Word.Application.11".
  std::wstring VersionedProgId() const;
  // A class id of our own for each application and version, so that a
  // running version 11 is never taken for a running version 12.
  CLSID ClassId() const;
  // The named event that stops a running instance.
  std::wstring StopEventName() const;
  // The event its running instance sets once it is registered as running.
  std::wstring ReadyEventName() const;
};

inline constexpr int kMinVersion = 1;
inline constexpr int kMaxVersion = 99;

// "Word" or "Excel", any case.
std::optional<AppKind> ParseAppKind(const wchar_t* name);
// A version number between kMinVersion and kMaxVersion.
std::optional<int> ParseVersion(const wchar_t* text);

}  // namespace officestub
