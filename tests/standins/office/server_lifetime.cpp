#include "server_lifetime.h"

#include <windows.h>

namespace officestub {
namespace {

constexpr UINT kGraceMilliseconds = 250;

LONG liveObjects = 0;

void CALLBACK EndNow(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  PostQuitMessage(0);
}

}  // namespace

// Every object lives on the one apartment thread, which runs the loop.
void ObjectMade() { InterlockedIncrement(&liveObjects); }

void ObjectGone() {
  if (InterlockedDecrement(&liveObjects) == 0) PostQuitMessage(0);
}

void EndSoon() { SetTimer(nullptr, 0, kGraceMilliseconds, EndNow); }

}  // namespace officestub
