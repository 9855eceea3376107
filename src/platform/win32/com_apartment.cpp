#include "platform/win32/com_apartment.h"

#include "platform/win32/win32.h"

namespace win32 {
namespace {

bool g_entered = false;
// Each successful entry, S_FALSE included, is left once.
bool g_leaveAtEnd = false;

}  // namespace

void EnterComApartment() noexcept {
  if (g_entered) return;
  g_entered = true;
  g_leaveAtEnd = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

void LeaveComApartment() noexcept {
  if (g_leaveAtEnd) CoUninitialize();
  g_entered = g_leaveAtEnd = false;
}

}  // namespace win32
