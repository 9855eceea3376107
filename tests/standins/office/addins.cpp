/*
 * Exposes an AddInList over IDispatch as an add-in collection and its items, with AppTraits
 * setting the behaviour of Word or Excel. AddIns answers Count, Item and Add. Each result of Item
 * or Add is a new AddIn that holds the shared list and a full name, so every object sees changes
 * made through the others. Each AddIn call looks its entry up again by name and raises
 * traits_.noSuchAddIn once the entry is gone. Errors go back through Call::Raise.
 */
#include "addins.h"

#include <span>

#include "addin_manager.h"

namespace officestub {
namespace {

// With no separator, find_last_of gives npos and npos + 1 wraps to 0, so the whole name is
// returned. "C:\x\a.xla" gives "a.xla".
std::wstring FileNamePart(const std::wstring& fullName) {
  return fullName.substr(fullName.find_last_of(L"\\/") + 1);
}

// "C:\x\a.xla" gives "C:\x"; a name with no separator gives "".
std::wstring FolderPart(const std::wstring& fullName) {
  const size_t slash = fullName.find_last_of(L"\\/");
  return slash == std::wstring::npos ? L"" : fullName.substr(0, slash);
}

// A floppy or compact disc, the media Excel offers to copy an add-in from.
bool OnRemovableDisk(const std::wstring& fullName) {
  // Only drive-letter paths such as "E:\..." are checked, and GetDriveTypeW is given their root,
  // "E:\".
  if (fullName.size() < 3 || fullName[1] != L':' || fullName[2] != L'\\') return false;
  const UINT type = GetDriveTypeW(fullName.substr(0, 3).c_str());
  return type == DRIVE_REMOVABLE || type == DRIVE_CDROM;
}

// Copies the add-in into the user's add-in folder, made when missing; the
// copy's full name, "" when it could not be made.
std::wstring CopyToUserAddInFolder(const std::wstring& fullName) {
  const std::wstring folder = UserAddInFolder();
  if (folder.empty()) return L"";
  // The parent folder is made first, then the folder itself. Failures, including "already exists",
  // are ignored and CopyFileW decides; with FALSE it overwrites an earlier copy.
  CreateDirectoryW(FolderPart(folder).c_str(), nullptr);
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring copy = folder + L"\\" + FileNamePart(fullName);
  return CopyFileW(fullName.c_str(), copy.c_str(), FALSE) ? copy : L"";
}

// An add-in is known by its full name, so that an object taken before a
// Delete does not turn into another add-in.
class AddIn final : public DispatchObject {
 public:
  // With addInsCanBeDeleted the table has all five members. Otherwise it keeps only the first
  // kDelete (4), leaving Delete out.
  AddIn(const AppTraits& traits, std::shared_ptr<AddInList> list, std::wstring fullName)
      : DispatchObject(traits.addInsCanBeDeleted ? std::span<const Member>(kMembers)
                                                 : std::span(kMembers).first(kDelete)),
        traits_(traits),
        list_(std::move(list)),
        fullName_(std::move(fullName)) {}

 private:
  // These indices must follow the order of kMembers, since Perform receives the table index.
  enum : size_t { kName, kFullName, kPath, kInstalled, kDelete };
  // Excel's add-ins have no Delete: theirs is the table without its last member.
  static constexpr Member kMembers[] = {
      {L"Name", DISPATCH_PROPERTYGET, 0},
      {L"FullName", DISPATCH_PROPERTYGET, 0},
      {L"Path", DISPATCH_PROPERTYGET, 0},
      {L"Installed", DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT, 0},
      {L"Delete", DISPATCH_METHOD, 0},
  };

  HRESULT Perform(size_t member, Call& call) override {
    // The entry is looked up on every call rather than kept, because a stored pointer could go
    // stale once the list's vector changes.
    const AddInEntry* entry = list_->Find(fullName_);
    if (!entry) return call.Raise(traits_.noSuchAddIn, L"The add-in has been deleted.");
    switch (member) {
      case kName:
        return call.Return(FileNamePart(fullName_));
      case kFullName:
        return call.Return(fullName_);
      case kPath:
        return call.Return(FolderPart(fullName_));
      case kInstalled:
        // One member serves both get and put, and IsPut tells which is being asked for.
        return call.IsPut() ? PutInstalled(call) : call.Return(entry->installed);
      // Only Delete reaches here: a table without Delete stops before its index.
      default:
        return Delete(call);
    }
  }

  HRESULT PutInstalled(Call& call) {
    bool installed = false;
    // PutBool converts the assigned value, and any failure HRESULT is passed back unchanged.
    if (const HRESULT hr = call.PutBool(installed); FAILED(hr)) return hr;
    if (!list_->SetInstalled(fullName_, installed)) return SaveFailed(call);
    return S_OK;
  }

  // Removing the entry also ends this object: later calls on it raise noSuchAddIn.
  HRESULT Delete(Call& call) { return list_->Remove(fullName_) ? S_OK : SaveFailed(call); }

  HRESULT SaveFailed(Call& call) {
    return call.Raise(E_FAIL, L"The add-in list could not be saved.");
  }

  const AppTraits& traits_;
  std::shared_ptr<AddInList> list_;
  std::wstring fullName_;
};

class AddIns final : public DispatchObject {
 public:
  AddIns(const AppTraits& traits, std::shared_ptr<AddInList> list)
      : DispatchObject(kMembers), traits_(traits), list_(std::move(list)) {}

 private:
  enum : size_t { kCount, kItem, kAdd };
  static constexpr Member kMembers[] = {
      {L"Count", DISPATCH_PROPERTYGET, 0},
      {L"Item", DISPATCH_PROPERTYGET | DISPATCH_METHOD, 1},
      {L"Add", DISPATCH_METHOD, 2},
  };

  HRESULT Perform(size_t member, Call& call) override {
    switch (member) {
      case kCount:
        return call.Return(list_->Count());
      case kItem:
        return Item(call);
      default:
        return Add(call);
    }
  }

  HRESULT Item(Call& call) {
    long index = 0;
    // With two add-ins, Item(2) gives the second one listed and Item(3) raises noSuchAddIn.
    if (const HRESULT hr = call.Long(0, index); FAILED(hr)) return hr;
    const auto fullName = list_->FullNameAt(index);
    if (!fullName) {
      return call.Raise(traits_.noSuchAddIn,
                        L"The requested member of the collection does not exist.");
    }
    // The new object shares the list and names its entry by the stored full name.
    return call.Return(new AddIn(traits_, list_, *fullName));
  }

  // Word: Add(FileName, Install). Excel: Add(Filename, CopyFile), which
  // lists the add-in without installing it; CopyFile counts only for a file
  // on a removable disk (omitted, where Excel would ask, it is not copied).
  HRESULT Add(Call& call) {
    std::wstring file;
    // An omitted second argument takes the value of traits_.addInstalls.
    bool flag = traits_.addInstalls;
    if (const HRESULT hr = call.Text(0, file); FAILED(hr)) return hr;
    if (const HRESULT hr = call.OptionalBool(1, flag); FAILED(hr)) return hr;
    wchar_t given[MAX_PATH] = {};
    // A result of 0 means failure, and one of MAX_PATH or more means the buffer was too small.
    // Both count as not found, as do a missing file and a folder.
    const DWORD length = GetFullPathNameW(file.c_str(), MAX_PATH, given, nullptr);
    const DWORD attributes = GetFileAttributesW(given);
    if (length == 0 || length >= MAX_PATH || attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      return call.Raise(traits_.fileNotFound, L"The add-in file could not be found: " + file);
    }
    std::wstring fullName = given;
    // When a copy is made, the listed name is the copy in the user's add-in folder, not the path
    // on the removable disk.
    if (traits_.addCopiesFromRemovable && flag && OnRemovableDisk(fullName)) {
      fullName = CopyToUserAddInFolder(fullName);
      if (fullName.empty()) {
        return call.Raise(traits_.fileNotFound, L"The add-in file could not be copied: " + file);
      }
    }
    const AddInEntry* listed = list_->Find(fullName);
    // An add-in already listed under another case keeps its stored spelling.
    const std::wstring name = listed ? listed->fullName : fullName;
    // Where Add installs, the flag decides. Otherwise a new entry is not installed and a listed
    // one keeps its state, so an installed add-in added again stays installed.
    const bool installed = traits_.addInstalls ? flag : listed && listed->installed;
    if (!list_->Add(name, installed)) {
      return call.Raise(E_FAIL, L"The add-in list could not be saved.");
    }
    return call.Return(new AddIn(traits_, list_, name));
  }

  const AppTraits& traits_;
  std::shared_ptr<AddInList> list_;
};

}  // namespace

IDispatch* NewAddIns(const AppTraits& traits, std::shared_ptr<AddInList> list) {
  return new AddIns(traits, std::move(list));
}

}  // namespace officestub
