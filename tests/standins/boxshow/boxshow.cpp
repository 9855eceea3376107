// Shows one message box as asked on its command line and exits with the
// answer: the driver's own check, with boxes whose contents are known.
//   boxshow.exe STYLE TITLE TEXT     (the characters \r\n in TEXT become a line break)
#include <windows.h>

#include <cwchar>
#include <string>

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) return -1;
  const UINT style = std::wcstoul(argv[1], nullptr, 10);
  std::wstring text = argv[3];
  for (size_t at = text.find(L"\\r\\n"); at != std::wstring::npos; at = text.find(L"\\r\\n", at)) {
    text.replace(at, 4, L"\r\n");
  }
  return MessageBoxW(nullptr, text.c_str(), argv[2], style);
}
