// Stand-in for the product's component library. It answers from the fixture
// machine's registry: HKLM\SOFTWARE\LinkPrepStandIns\Components, DWORD
// "Installed", a set of component flags. A flag counts as installed when all
// its bits are in the set and the product and version are VELTA V13.0.
#include <windows.h>

#include <cstring>

extern "C" long __stdcall InstalledApplicationVB(long flag, const char* product,
                                                 const char* version) {
  if (!product || !version || std::strcmp(product, "VELTA") != 0 ||
      std::strcmp(version, "V13.0") != 0) {
    return 0;
  }
  DWORD installed = 0;
  DWORD size = sizeof installed;
  if (RegGetValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\LinkPrepStandIns\\Components", L"Installed",
                   RRF_RT_REG_DWORD, nullptr, &installed, &size) != ERROR_SUCCESS) {
    return 0;
  }
  const DWORD bits = static_cast<DWORD>(flag);
  return bits != 0 && (installed & bits) == bits ? flag : 0;
}
