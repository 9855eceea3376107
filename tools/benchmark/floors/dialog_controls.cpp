// The floor of the set-up dialog: one window of the form's size and styles
// with its controls (six check boxes, a label, a read-only multi-line note,
// three buttons) at the form's places, in the form's font, shown topmost the
// way the program shows its dialog; then it waits to be closed. The argument
// ja asks for the Japanese face and texts, as on a Japanese system.
#include <windows.h>
#include <commctrl.h>

#include <cwchar>

namespace {

constexpr wchar_t kClassName[] = L"BenchDialogControls";
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kFormExStyle = WS_EX_DLGMODALFRAME;
// Twips are 1/1440 inch, so at 96 dpi 4455 twips give MulDiv(4455, 96, 1440) = 297 pixels. This is
// the client width; AdjustWindowRectEx adds the frame later.
constexpr int kFormWidth = 4455;  // twips, as designed
constexpr int kFormHeight = 4965;
constexpr int kFontPoints = 9;
constexpr int kTwipsPerInch = 1440;

// One child control: its place and size are in twips, converted at creation with the screen's dpi,
// and it has one text per language.
struct Control {
  const wchar_t* className;
  DWORD style;
  DWORD exStyle;
  int left, top, width, height;  // twips
  const wchar_t* english;
  const wchar_t* japanese;
};

constexpr DWORD kCheckBox = BS_AUTOCHECKBOX | WS_TABSTOP;
// ES_AUTOVSCROLL together with WS_VSCROLL lets the read-only note scroll when its text outgrows
// its height.
constexpr DWORD kNote = ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP;

// In the form's tab order.
constexpr Control kControls[] = {
    {L"BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, 480, 4440, 1095, 375, L"OK", L"OK"},
    {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, 1680, 4440, 1095, 375, L"Cancel", L"ｷｬﾝｾﾙ"},
    {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, 2880, 4440, 1095, 375, L"&Help", L"ﾍﾙﾌﾟ(&H)"},
    {L"STATIC", SS_LEFT | WS_GROUP, 0, 240, 240, 3975, 735,
     L"Tick the applications to be set up.\r\nClear a tick to take a set-up away again.",
     L"ｾｯﾄｱｯﾌﾟするｱﾌﾟﾘｹｰｼｮﾝにﾁｪｯｸを付けてください。\r\nﾁｪｯｸをはずすと、ｾｯﾄｱｯﾌﾟを元に戻します。"},
    {L"BUTTON", kCheckBox | WS_GROUP, 0, 840, 960, 3495, 255, L"Word 2003", L"Word 2003"},
    {L"BUTTON", kCheckBox, 0, 840, 1320, 3495, 255, L"Excel 2003", L"Excel 2003"},
    {L"BUTTON", kCheckBox, 0, 840, 1680, 3495, 255, L"PowerPoint 2003", L"PowerPoint 2003"},
    {L"BUTTON", kCheckBox, 0, 840, 2040, 3495, 255, L"Acrobat 7", L"Acrobat 7"},
    {L"BUTTON", kCheckBox, 0, 840, 2400, 3495, 255, L"Adobe Reader 7", L"Adobe Reader 7"},
    {L"BUTTON", kCheckBox, 0, 840, 2760, 3495, 255, L"PELIX", L"PELIX"},
    {L"EDIT", kNote | WS_GROUP, WS_EX_CLIENTEDGE, 240, 3240, 3975, 975,
     L"Close every ticked application before you press OK.",
     L"[OK] ﾎﾞﾀﾝを押す前に、ﾁｪｯｸを付けたｱﾌﾟﾘｹｰｼｮﾝを終了してください。"},
};

// Only WM_DESTROY is handled, and it ends the message loop. DefWindowProcW turns WM_CLOSE into
// that destroy.
LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

// MulDiv rounds the result and avoids overflowing twips × dpi: 375 twips at 120 dpi give 31.25,
// rounded to 31 pixels.
int Pixels(int twips, int dpi) { return MulDiv(twips, dpi, kTwipsPerInch); }

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
  // Only the exact argument "ja" selects Japanese; an empty or different command line gives
  // English.
  const bool japanese = std::wcscmp(commandLine, L"ja") == 0;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  // The screen's dpi is read once and used for the font and every position, with x and y kept
  // apart.
  const HDC screen = GetDC(nullptr);
  const int dpiX = GetDeviceCaps(screen, LOGPIXELSX);
  const int dpiY = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // A negative height asks for the character height, not the cell height: 9 points at 96 dpi give
  // -MulDiv(9, 96, 72) = -12 pixels.
  const HFONT font =
      CreateFontW(-MulDiv(kFontPoints, dpiY, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                  japanese ? SHIFTJIS_CHARSET : DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                  japanese ? L"ＭＳ Ｐゴシック" : L"MS Sans Serif");

  WNDCLASSEXW formClass{};
  formClass.cbSize = sizeof formClass;
  formClass.lpfnWndProc = Procedure;
  formClass.hInstance = instance;
  formClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A system colour index plus one is how a class brush is given as a colour.
  formClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  formClass.lpszClassName = kClassName;
  if (!RegisterClassExW(&formClass)) return 1;

  // The form's twips become the client rectangle. AdjustWindowRectEx then grows it to the outer
  // size for these styles, so the client area keeps the form's size.
  RECT frame{0, 0, Pixels(kFormWidth, dpiX), Pixels(kFormHeight, dpiY)};
  AdjustWindowRectEx(&frame, kFormStyle, FALSE, kFormExStyle);
  const HWND form = CreateWindowExW(kFormExStyle, kClassName, L"Bench dialog", kFormStyle,
                                    CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                    frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  if (form == nullptr) return 1;
  // Child ids start at 100 and count up in table order.
  int id = 100;
  for (const Control& control : kControls) {
    const HWND window = CreateWindowExW(
        control.exStyle, control.className, japanese ? control.japanese : control.english,
        WS_CHILD | WS_VISIBLE | control.style, Pixels(control.left, dpiX),
        Pixels(control.top, dpiY), Pixels(control.width, dpiX), Pixels(control.height, dpiY), form,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)), instance, nullptr);
    if (window == nullptr) return 1;
    // The font is set on each control; FALSE skips a redraw because the form is not yet shown.
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  // The form was created without WS_VISIBLE, so this call shows it and makes it topmost in one
  // step.
  SetWindowPos(form, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);

  MSG message;
  // GetMessageW returns 0 on WM_QUIT and -1 on error; the > 0 test ends the loop in both cases.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // IsDialogMessageW gives Tab, arrow and Enter keys their dialog behaviour across the controls,
    // using their WS_TABSTOP and WS_GROUP styles.
    if (IsDialogMessageW(form, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // The font is deleted after the loop, once the window and its controls are gone.
  DeleteObject(font);
  return 0;
}
