/*
 * Holds the traits of the two applications and derives, from kind and version, the names, class id
 * and event names that registration, COM serving and the running instance share.
 */
#include "office_app.h"

#include <cwchar>

namespace officestub {
namespace {

constexpr AppTraits kWord{
    .name = L"Word",
    .addInsFile = L"word-addins.txt",
    .refuseValue = L"RefuseWord",
    .fileNotFound = static_cast<HRESULT>(0x800A1436),  // Word's error 5174
    .noSuchAddIn = static_cast<HRESULT>(0x800A1735),   // Word's error 5941
    .addInstalls = true,
    .addCopiesFromRemovable = false,
    .hasAddInManager = false,
    .addInsCanBeDeleted = true,
    .hasWorkbooks = false,
};
constexpr AppTraits kExcel{
    .name = L"Excel",
    .addInsFile = L"excel-addins.txt",
    .refuseValue = L"RefuseExcel",
    .fileNotFound = static_cast<HRESULT>(0x800A03EC),  // Excel's error 1004
    .noSuchAddIn = DISP_E_BADINDEX,
    .addInstalls = false,
    .addCopiesFromRemovable = true,
    .hasAddInManager = true,
    .addInsCanBeDeleted = false,
    .hasWorkbooks = true,
};

// Data2 says which application, Data3 which version.
constexpr CLSID kClassIdBase{0xB64CFFEA, 0, 0, {0xA3, 0x4B, 0xA4, 0x0D, 0x24, 0x7F, 0xA1, 0xCD}};

}  // namespace

// Any kind other than kWord gets Excel's traits.
const AppTraits& OfficeApp::Traits() const { return kind == AppKind::kWord ? kWord : kExcel; }

std::wstring OfficeApp::ProgId() const { return std::wstring(Traits().name) + L".Application"; }

std::wstring OfficeApp::VersionedProgId() const {
  return ProgId() + L"." + std::to_wstring(version);
}

CLSID OfficeApp::ClassId() const {
  CLSID classId = kClassIdBase;
  classId.Data2 = kind == AppKind::kWord ? 1 : 2;
  // Versions stay between 1 and 99, so each fits Data3; version 12 of Excel gives Data2 2 and
  // Data3 12 on the shared base.
  classId.Data3 = static_cast<unsigned short>(version);
  return classId;
}

std::wstring OfficeApp::StopEventName() const {
  // Built from the application's name and version, so each application and version has its own
  // stop event and its own ready event.
  return std::wstring(L"LinkPrepStandIns.Stop.") + Traits().name + L"." + std::to_wstring(version);
}

std::wstring OfficeApp::ReadyEventName() const {
  return std::wstring(L"LinkPrepStandIns.Ready.") + Traits().name + L"." + std::to_wstring(version);
}

std::optional<AppKind> ParseAppKind(const wchar_t* name) {
  if (_wcsicmp(name, kWord.name) == 0) return AppKind::kWord;
  if (_wcsicmp(name, kExcel.name) == 0) return AppKind::kExcel;
  return std::nullopt;
}

std::optional<int> ParseVersion(const wchar_t* text) {
  wchar_t* end = nullptr;
  const long version = std::wcstol(text, &end, 10);
  // An end equal to text means there were no digits; a trailing character, as in "12a", leaves
  // *end non-null; "0" and "100" fall outside the range.
  if (end == text || *end != L'\0' || version < kMinVersion || version > kMaxVersion) {
    return std::nullopt;
  }
  return static_cast<int>(version);
}

}  // namespace officestub
