// Keeps a Wine machine warm the way a Windows session always is: while this
// process runs, Wine keeps its desktop process and its services (the COM
// service among them) alive between the measured runs; without it each run
// would start them anew, which no Windows user ever pays. It holds the
// desktop and waits until it is ended.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  GetDesktopWindow();
  Sleep(INFINITE);
  return 0;
}
