// The form host: a real window with a child window per control, the keyboard
// of a dialog, every key shown to the program first, and a window that goes
// only when the program says so.
#include <gtest/gtest.h>

#include <functional>

#include "ui/form_design.h"
#include "platform/win32/win32.h"
#include "platform/win32/resource_ids.h"
#include "platform/win32/win32_form_host.h"
#include "recording_events.h"
#include "test_support.h"

namespace {

using Log = std::vector<std::string>;

// Item computes each control's child-window id as kFirstControlId plus its tabIndex: tabIndex 0
// gives id 100.
constexpr int kFirstControlId = 100;

// Longer text is cut at 511 characters; the buffer stays null-terminated.
std::wstring TextOf(HWND window) {
  wchar_t text[512] = {};
  GetWindowTextW(window, text, 512);
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

LONG StyleOf(HWND window) { return GetWindowLongW(window, GWL_STYLE); }

// Reads the dpi from the screen DC on each call and releases the DC.
int ScreenDpi(int axis) {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, axis);
  ReleaseDC(nullptr, screen);
  return dpi;
}

// A twip is 1/1440 inch. At 96 dpi, 4455 twips becomes MulDiv(4455, 96, 1440) = 297 pixels.
int PixelsX(int twips) { return MulDiv(twips, ScreenDpi(LOGPIXELSX), 1440); }
int PixelsY(int twips) { return MulDiv(twips, ScreenDpi(LOGPIXELSY), 1440); }

// The bits combine in a Case's shift, and the recorded event shows the sum: kShift | kCtrl = 3
// appears as "key 65 3".
constexpr int kShift = 1, kCtrl = 2, kAlt = 4;

// A key as the keyboard would post it: one press, with its scan code, and
// as a system key with the context bit when Alt is held.
void PostKey(HWND target, WPARAM key, int shift = 0) {
  // lParam carries a repeat count of 1 in its low word and the scan code from bit 16 upward.
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC));
  const bool alt = shift & kAlt;
  // Bit 29 is the context code of a key pressed with Alt; together with WM_SYSKEYDOWN it makes an
  // Alt+key press look typed.
  PostMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key,
               1 | (scan << 16) | (alt ? 1 << 29 : 0));
}

// Holds Shift, Ctrl and Alt (1, 2, 4) down in this thread's keyboard state
// while it lives, as the system does while the user holds them.
class HeldModifiers {
 public:
  explicit HeldModifiers(int shift) {
    // The previous state is saved so the destructor restores exactly that, including a modifier
    // that was already down.
    GetKeyboardState(saved_);
    BYTE held[256];
    std::copy(std::begin(saved_), std::end(saved_), held);
    // 0x80 is the "down" bit that GetKeyState reads. Only this thread's key state changes.
    if (shift & kShift) held[VK_SHIFT] |= 0x80;
    if (shift & kCtrl) held[VK_CONTROL] |= 0x80;
    if (shift & kAlt) held[VK_MENU] |= 0x80;
    SetKeyboardState(held);
  }
  ~HeldModifiers() { SetKeyboardState(saved_); }
  HeldModifiers(const HeldModifiers&) = delete;
  HeldModifiers& operator=(const HeldModifiers&) = delete;

 private:
  BYTE saved_[256] = {};
};

// Records the key presses that reach one control's own window procedure.
class KeySpy {
 public:
  // The static procedure finds its spy through the window property. The property is set before the
  // procedure is swapped, so the very first message finds it.
  explicit KeySpy(HWND control) : control_(control) {
    SetPropW(control, kProp, this);
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
  }
  ~KeySpy() {
    // Once the form, and the control with it, is destroyed, there is nothing to restore.
    if (!IsWindow(control_)) return;
    SetWindowLongPtrW(control_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
    RemovePropW(control_, kProp);
  }
  KeySpy(const KeySpy&) = delete;
  KeySpy& operator=(const KeySpy&) = delete;

  std::vector<WPARAM> keys;

 private:
  static constexpr wchar_t kProp[] = L"LinkPrepKeySpy";
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* spy = static_cast<KeySpy*>(GetPropW(window, kProp));
    // Only key-down messages are recorded. Every message still goes on to the original procedure,
    // so the control behaves as before.
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) spy->keys.push_back(wParam);
    return CallWindowProcW(spy->original_, window, message, wParam, lParam);
  }

  HWND control_;
  WNDPROC original_ = nullptr;
};

// A hidden window of the test's own whose posted message runs a last step in
// the form's message loop. It goes to the back of the queue a few times
// first, so that what the handling of the test's keys posts in turn (the
// characters of a key, a key passed on) is handled too.
class LoopEnd {
 public:
  // A second LoopEnd in the process fails to register the class because it is already there;
  // CreateWindowExW then uses the existing class.
  LoopEnd() {
    WNDCLASSW endClass{};
    endClass.lpfnWndProc = &Procedure;
    endClass.hInstance = GetModuleHandleW(nullptr);
    endClass.lpszClassName = kClass;
    RegisterClassW(&endClass);
    // HWND_MESSAGE makes a message-only window: it is never shown and only receives messages sent
    // or posted to it.
    window_ = CreateWindowExW(0, kClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    // Messages that arrive before this line find no pointer and go to DefWindowProcW.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~LoopEnd() { DestroyWindow(window_); }
  LoopEnd(const LoopEnd&) = delete;
  LoopEnd& operator=(const LoopEnd&) = delete;

  // A later Post replaces the pending step, so only one step waits at a time.
  void Post(std::function<void()> step) {
    step_ = std::move(step);
    // wParam counts down 3, 2, 1, 0 by reposting, and the step runs at 0. Each repost goes behind
    // whatever was queued in the meantime.
    PostMessageW(window_, WM_APP, kRounds, 0);
  }

 private:
  static constexpr wchar_t kClass[] = L"LinkPrepTestLoopEnd";
  static constexpr WPARAM kRounds = 3;

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* end = reinterpret_cast<LoopEnd*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message != WM_APP || end == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    if (wParam > 0) {
      PostMessageW(window, WM_APP, wParam - 1, 0);
    } else if (end->step_) {
      end->step_();
    }
    return 0;
  }

  HWND window_ = nullptr;
  std::function<void()> step_;
};

class FormHostTest : public testing::Test {
 protected:
  void SetUp() override {
    // Windows and focus need a display; without one the test is skipped.
    if (!win32_tests::HaveDisplay()) GTEST_SKIP() << win32_tests::kNoDisplay;
  }

  HWND Create(platform::FormDesign design = DesignedForm()) {
    design_ = std::move(design);
    const auto window = host_.Create(design_, events_);
    // Create returns an optional handle, which is cast to an HWND. form_ is null when creation
    // failed.
    form_ = window ? reinterpret_cast<HWND>(*window) : nullptr;
    return form_;
  }

  // The child window of a control, found the way a UI driver finds it: by its id.
  HWND Item(const std::string& name) const {
    for (const platform::ControlDesign& control : design_.controls) {
      // The id comes from tabIndex, not from position in the list, so a reordered design still
      // resolves each control.
      if (control.name == name) return GetDlgItem(form_, kFirstControlId + control.tabIndex);
    }
    return nullptr;
  }

  // Runs the form's loop until everything posted so far has been handled,
  // then destroys the form; atEnd sees the form just before that.
  void Pump(const std::function<void()>& atEnd = {}) {
    // Destroying the form is what makes RunUntilClosed return; without it the loop would run on.
    loopEnd_.Post([this, atEnd] {
      if (atEnd) atEnd();
      host_.Destroy();
    });
    host_.RunUntilClosed();
  }

  win32::Win32FormHost host_;
  win32_tests::RecordingEvents events_;
  platform::FormDesign design_;
  HWND form_ = nullptr;
  LoopEnd loopEnd_;
};

TEST_F(FormHostTest, CreatesHiddenFixedTopLevelWindowOfTheDesignedSize) {
  const HWND window = Create();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(IsWindowVisible(window));
  // A top-level window's parent is the desktop window.
  EXPECT_EQ(GetAncestor(window, GA_PARENT), GetDesktopWindow());
  EXPECT_EQ(ClassOf(window), L"LinkPrepSetupForm");
  EXPECT_EQ(TextOf(window), win32::ToUtf16(design_.caption));
  const LONG style = StyleOf(window);
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU), WS_CAPTION | WS_SYSMENU);
  // No minimise or maximise box and no sizing border: the frame is fixed.
  EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0);

  RECT client{};
  GetClientRect(window, &client);
  // The designed 4455 × 4965 twips are converted at the screen dpi, which at 96 dpi gives 297 ×
  // 331 pixels.
  EXPECT_EQ(client.right, PixelsX(4455));
  EXPECT_EQ(client.bottom, PixelsY(4965));
}

// The title bar, the taskbar and Alt+Tab show the program's own icon, each
// at the size the system draws there: the resource Explorer shows too.
TEST_F(FormHostTest, TheFormShowsTheProgramsIconAtTheSystemsSizes) {
  const HWND window = Create();
  ASSERT_NE(window, nullptr);
  const auto programIcon = [](int width, int height) {
    // LR_SHARED hands back the one shared icon for that resource and size. The host's icons can
    // therefore be compared by handle.
    return LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_LINKPREP), IMAGE_ICON,
                      GetSystemMetrics(width), GetSystemMetrics(height), LR_SHARED);
  };
  const HANDLE small = programIcon(SM_CXSMICON, SM_CYSMICON);
  const HANDLE large = programIcon(SM_CXICON, SM_CYICON);
  ASSERT_NE(small, nullptr);
  ASSERT_NE(large, nullptr);
  EXPECT_EQ(reinterpret_cast<HANDLE>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0)), small);
  EXPECT_EQ(reinterpret_cast<HANDLE>(SendMessageW(window, WM_GETICON, ICON_BIG, 0)), large);
  EXPECT_EQ(reinterpret_cast<HANDLE>(GetClassLongPtrW(window, GCLP_HICONSM)), small);
  EXPECT_EQ(reinterpret_cast<HANDLE>(GetClassLongPtrW(window, GCLP_HICON)), large);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(static_cast<HICON>(small), &info));
  BITMAP colour{};
  GetObjectW(info.hbmColor, sizeof colour, &colour);
  // The small icon's bitmap must be the system's small-icon width, not a scaled-down large icon.
  EXPECT_EQ(colour.bmWidth, GetSystemMetrics(SM_CXSMICON));
  // The bitmaps that GetIconInfo makes belong to the caller, who deletes them.
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
}

TEST_F(FormHostTest, PlacementIsTheWindowInTwipsCentredOnTheWorkArea) {
  const HWND window = Create();
  ASSERT_NE(window, nullptr);
  RECT frame{};
  GetWindowRect(window, &frame);
  const int dpiX = ScreenDpi(LOGPIXELSX);
  const int dpiY = ScreenDpi(LOGPIXELSY);
  const platform::FormPlacement placement = host_.Placement();
  // Placement converts the frame in screen pixels back to twips; at 96 dpi a left edge of 480
  // pixels gives 7200 twips.
  EXPECT_EQ(placement.left, MulDiv(frame.left, 1440, dpiX));
  EXPECT_EQ(placement.top, MulDiv(frame.top, 1440, dpiY));
  EXPECT_EQ(placement.width, MulDiv(frame.right - frame.left, 1440, dpiX));
  EXPECT_EQ(placement.height, MulDiv(frame.bottom - frame.top, 1440, dpiY));

  RECT workArea{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
  // Centring means the frame's left + right equals the work area's; the tolerance of 1 allows for
  // an odd remainder.
  EXPECT_NEAR(frame.left + frame.right, workArea.left + workArea.right, 1);
  EXPECT_NEAR(frame.top + frame.bottom, workArea.top + workArea.bottom, 1);
}

TEST_F(FormHostTest, EveryControlIsAChildWindowOfItsKindAtItsDesignedPlace) {
  struct Case {
    const char* name;
    const wchar_t* className;
    LONG typeMask;
    LONG type;
    LONG flags;  // WS_TABSTOP and WS_GROUP as they must be
  };
  // The mask equals the expected value, so all four bits must be set: a read-only, multi-line,
  // scrolling edit.
  constexpr LONG kNote = ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL;
  const Case cases[] = {
      {"cmdOK", L"Button", BS_TYPEMASK, BS_DEFPUSHBUTTON, WS_TABSTOP | WS_GROUP},
      {"cmdCancel", L"Button", BS_TYPEMASK, BS_PUSHBUTTON, WS_TABSTOP},
      {"cmdHelp", L"Button", BS_TYPEMASK, BS_PUSHBUTTON, WS_TABSTOP},
      {"lblSetup", L"Static", SS_TYPEMASK | SS_NOPREFIX, SS_LEFT, WS_GROUP},
      {"chkWord", L"Button", BS_TYPEMASK, BS_AUTOCHECKBOX, WS_TABSTOP | WS_GROUP},
      {"chkExcel", L"Button", BS_TYPEMASK, BS_AUTOCHECKBOX, WS_TABSTOP},
      {"chkPowerPoint", L"Button", BS_TYPEMASK, BS_AUTOCHECKBOX, WS_TABSTOP},
      {"chkAcro", L"Button", BS_TYPEMASK, BS_AUTOCHECKBOX, WS_TABSTOP},
      {"chkAcroRead", L"Button", BS_TYPEMASK, BS_AUTOCHECKBOX, WS_TABSTOP},
      {"chkPelix", L"Button", BS_TYPEMASK, BS_AUTOCHECKBOX, WS_TABSTOP},
      {"txtNote", L"Edit", kNote, kNote, WS_TABSTOP | WS_GROUP},
  };
  ASSERT_NE(Create(), nullptr);
  // The table covers every control in the design.
  ASSERT_EQ(design_.controls.size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND control = Item(c.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(GetParent(control), form_);
    EXPECT_EQ(_wcsicmp(ClassOf(control).c_str(), c.className), 0) << ClassOf(control);
    const LONG style = StyleOf(control);
    EXPECT_EQ(style & c.typeMask, c.type);
    EXPECT_EQ(style & (WS_TABSTOP | WS_GROUP), c.flags);
    EXPECT_TRUE(style & WS_VISIBLE);

    const auto design =
        std::find_if(design_.controls.begin(), design_.controls.end(),
                     [&](const platform::ControlDesign& s) { return s.name == c.name; });
    EXPECT_EQ(TextOf(control), win32::ToUtf16(design->caption));
    RECT place{};
    GetWindowRect(control, &place);
    // Treating the RECT as two POINTs converts it from screen coordinates to the form's client
    // coordinates.
    MapWindowPoints(nullptr, form_, reinterpret_cast<POINT*>(&place), 2);
    // Position and size are converted separately, each rounded on its own, as the host must do as
    // well.
    EXPECT_EQ(place.left, PixelsX(design->left));
    EXPECT_EQ(place.top, PixelsY(design->top));
    EXPECT_EQ(place.right - place.left, PixelsX(design->width));
    EXPECT_EQ(place.bottom - place.top, PixelsY(design->height));
  }
}

TEST_F(FormHostTest, TabWalksTheControlsInTabOrderWhateverOrderTheyAreListedIn) {
  // lblSetup is missing from the walk: it has no WS_TABSTOP.
  const Log expected = {"cmdOK",         "cmdCancel", "cmdHelp",     "chkWord",  "chkExcel",
                        "chkPowerPoint", "chkAcro",   "chkAcroRead", "chkPelix", "txtNote"};
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "listed backwards" : "listed in tab order");
    platform::FormDesign design = DesignedForm();
    // Reversing the list changes the order in which the design lists the controls. The walk must
    // still follow tabIndex.
    if (reversed) std::reverse(design.controls.begin(), design.controls.end());
    ASSERT_NE(Create(design), nullptr);
    Log walked;
    HWND control = Item("cmdOK");
    // The walk stops early if GetNextDlgTabItem returns null.
    for (std::size_t i = 0; i < expected.size() && control; ++i) {
      // Maps the child id back to a tabIndex, then to the control's name in the design.
      const int index = GetDlgCtrlID(control) - kFirstControlId;
      for (const platform::ControlDesign& s : design_.controls) {
        if (s.tabIndex == index) walked.push_back(s.name);
      }
      control = GetNextDlgTabItem(form_, control, FALSE);
    }
    EXPECT_EQ(walked, expected);
    // After ten steps the walk wraps around to the first stop.
    EXPECT_EQ(control, Item("cmdOK"));  // and round again
    // The form is destroyed so the next pass can create a new one.
    host_.Destroy();
  }
}

TEST_F(FormHostTest, FormAndEveryControlShareOneFontOfTheDesignedFaceAndSize) {
  struct Case {
    const char* face;
    BYTE charset;
  };
  // The character set follows the face: SHIFTJIS_CHARSET for the Japanese face and ANSI_CHARSET
  // for the English one.
  const Case cases[] = {{"ＭＳ Ｐゴシック", SHIFTJIS_CHARSET}, {"MS Sans Serif", ANSI_CHARSET}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    platform::FormDesign design = DesignedForm();
    design.fontName = c.face;
    ASSERT_NE(Create(design), nullptr);
    // One font handle shared by the form and every control means a single font object is set on
    // all of them.
    const auto font = reinterpret_cast<HFONT>(SendMessageW(form_, WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    for (const platform::ControlDesign& control : design_.controls) {
      EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(Item(control.name), WM_GETFONT, 0, 0)), font)
          << control.name;
    }
    LOGFONTW made{};
    ASSERT_NE(GetObjectW(font, sizeof made, &made), 0);
    EXPECT_EQ(made.lfFaceName, win32::ToUtf16(c.face));
    // A negative height asks for a 9-point character height: at 96 dpi, -MulDiv(9, 96, 72) = -12.
    EXPECT_EQ(made.lfHeight, -MulDiv(9, ScreenDpi(LOGPIXELSY), 72));
    EXPECT_EQ(made.lfCharSet, c.charset);
    EXPECT_EQ(made.lfWeight, FW_NORMAL);
    host_.Destroy();
  }
}

// What the user reads must be drawn in glyphs the chosen font has, not in
// the empty boxes of a font without Japanese.
TEST_F(FormHostTest, TheJapaneseFontHasTheGlyphsOfTheJapaneseTexts) {
  platform::FormDesign design = DesignedForm();
  design.fontName = "ＭＳ Ｐゴシック";
  ASSERT_NE(Create(design), nullptr);
  // Kanji, hiragana, half-width katakana and punctuation, as they appear in the form's texts.
  const std::wstring text = L"連携翻訳のｾｯﾄｱｯﾌﾟｷｬﾝｾﾙﾍﾙﾌﾟﾁｪｯｸしてください。、環境設定";
  const HDC dc = GetDC(form_);
  const HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(form_, WM_GETFONT, 0, 0)));
  std::vector<WORD> glyphs(text.size());
  const DWORD count = GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()),
                                       glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(dc, old);
  ReleaseDC(form_, dc);
  // One index per character, so glyphs[i] lines up with text[i].
  ASSERT_EQ(count, text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    EXPECT_NE(glyphs[i], 0xFFFF) << "no glyph for character " << i;
  }
}

TEST_F(FormHostTest, ControlCallsActOnTheNamedControlAndIgnoreOtherNames) {
  ASSERT_NE(Create(), nullptr);
  const HWND word = Item("chkWord");
  // The named-control calls act on the child window, and BM_GETCHECK reads the state back from the
  // window itself.
  host_.SetChecked("chkWord", true);
  EXPECT_EQ(SendMessageW(word, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_TRUE(host_.IsChecked("chkWord"));
  EXPECT_FALSE(host_.IsChecked("chkExcel"));
  host_.SetChecked("chkWord", false);
  EXPECT_EQ(SendMessageW(word, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_FALSE(host_.IsChecked("chkWord"));

  host_.SetVisible("chkAcro", false);
  EXPECT_FALSE(StyleOf(Item("chkAcro")) & WS_VISIBLE);
  host_.SetVisible("chkAcro", true);
  EXPECT_TRUE(StyleOf(Item("chkAcro")) & WS_VISIBLE);
  host_.SetEnabled("cmdOK", false);
  EXPECT_FALSE(IsWindowEnabled(Item("cmdOK")));
  host_.SetEnabled("cmdOK", true);
  EXPECT_TRUE(IsWindowEnabled(Item("cmdOK")));
  host_.SetCaption("txtNote", "連携翻訳\r\nOK");
  EXPECT_EQ(TextOf(Item("txtNote")), L"連携翻訳\r\nOK");

  // Unknown names change nothing. The checks below show an unknown name is not taken to mean the
  // form.
  host_.SetChecked("noSuchControl", true);
  host_.SetVisible("noSuchControl", true);
  host_.SetEnabled("noSuchControl", false);
  host_.SetCaption("noSuchControl", "x");
  EXPECT_FALSE(host_.IsChecked("noSuchControl"));
  EXPECT_EQ(TextOf(form_), win32::ToUtf16(design_.caption));
  EXPECT_FALSE(IsWindowVisible(form_));
  EXPECT_TRUE(IsWindowEnabled(form_));
}

TEST_F(FormHostTest, FormLevelCallsShowHideAndRetitleTheForm) {
  ASSERT_NE(Create(), nullptr);
  // An empty name addresses the form itself.
  host_.SetVisible("", true);
  EXPECT_TRUE(IsWindowVisible(form_));
  // Child controls with WS_VISIBLE show once the form shows.
  EXPECT_TRUE(IsWindowVisible(Item("chkWord")));
  host_.SetCaption("", "Setup Application Translation");
  EXPECT_EQ(TextOf(form_), L"Setup Application Translation");
  host_.SetVisible("", false);
  EXPECT_FALSE(IsWindowVisible(form_));
}

TEST_F(FormHostTest, ClickingACheckBoxTicksItAndNothingElse) {
  ASSERT_NE(Create(), nullptr);
  SendMessageW(Item("chkExcel"), BM_CLICK, 0, 0);
  EXPECT_TRUE(host_.IsChecked("chkExcel"));
  SendMessageW(Item("chkExcel"), BM_CLICK, 0, 0);
  EXPECT_FALSE(host_.IsChecked("chkExcel"));
  // Clicking a check box only toggles it; no event reaches the program.
  EXPECT_EQ(events_.log, Log{});
}

TEST_F(FormHostTest, ClickingAPushButtonReportsItsName) {
  for (const char* button : {"cmdOK", "cmdCancel", "cmdHelp"}) {
    SCOPED_TRACE(button);
    ASSERT_NE(Create(), nullptr);
    events_.log.clear();
    SendMessageW(Item(button), BM_CLICK, 0, 0);
    // Each push-button click is logged as "click <name>".
    EXPECT_EQ(events_.log, Log{std::string("click ") + button});
    host_.Destroy();
  }
}

TEST_F(FormHostTest, CloseBoxAndAltF4OnlyReportTheCloseAndTheWindowStays) {
  struct Case {
    const char* how;
    UINT message;
    WPARAM wParam;
  };
  const Case cases[] = {{"close message", WM_CLOSE, 0}, {"system close", WM_SYSCOMMAND, SC_CLOSE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    ASSERT_NE(Create(), nullptr);
    events_.log.clear();
    // Both WM_CLOSE and SC_CLOSE only report "close"; the window stays until the program destroys
    // it.
    SendMessageW(form_, c.message, c.wParam, 0);
    EXPECT_EQ(events_.log, Log{"close"});
    EXPECT_TRUE(IsWindow(form_));
    host_.Destroy();
    EXPECT_FALSE(IsWindow(form_));
  }
  // A Destroy with no form must be accepted, and RunUntilClosed must then return.
  host_.Destroy();
  host_.RunUntilClosed();  // returns at once: there is no form
}

TEST_F(FormHostTest, MessageLoopEndsWhenTheProgramDestroysTheFormOnClose) {
  ASSERT_NE(Create(), nullptr);
  // Destroying the form from onClose is what ends RunUntilClosed.
  events_.onClose = [this] { host_.Destroy(); };
  // Posted rather than sent, so the close is handled inside RunUntilClosed.
  PostMessageW(form_, WM_CLOSE, 0, 0);
  host_.RunUntilClosed();
  EXPECT_EQ(events_.log, Log{"close"});
  EXPECT_FALSE(IsWindow(form_));
}

TEST_F(FormHostTest, EveryKeyOnTheFormReachesTheProgramBeforeTheControl) {
  struct Case {
    const char* what;
    const char* target;  // "" for the form itself
    WPARAM key;
    int shift;
    bool swallow;
    Log expected;
  };
  // The recorded events read "key <virtual key> <shift bits>"; VK_F1 is 112.
  const Case cases[] = {
      {"F1 left alone", "chkWord", VK_F1, 0, false, {"key 112 0"}},
      {"F1 swallowed", "chkWord", VK_F1, 0, true, {"key 112 0"}},
      {"Shift+F1", "chkWord", VK_F1, kShift, false, {"key 112 1"}},
      {"Ctrl+F1", "cmdHelp", VK_F1, kCtrl, false, {"key 112 2"}},
      {"Alt+F1", "txtNote", VK_F1, kAlt, false, {"key 112 4"}},
      {"Alt+F1 swallowed", "txtNote", VK_F1, kAlt, true, {"key 112 4"}},
      {"F1 on the form", "", VK_F1, 0, true, {"key 112 0"}},
      {"a letter", "txtNote", 'A', kShift | kCtrl, false, {"key 65 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(Create(), nullptr);
    events_.log.clear();
    events_.swallowKeys = c.swallow;
    // An empty target means the form window itself.
    const HWND target = *c.target ? Item(c.target) : form_;
    // The spy is in place before the key is posted, so it sees whether the key reached the control
    // after the program.
    KeySpy spy(target);
    // The modifiers must be held while the host reads the key state during Pump.
    const HeldModifiers held(c.shift);
    PostKey(target, c.key, c.shift);
    Pump();
    EXPECT_EQ(events_.log, c.expected);
    // A swallowed key never reaches the control; otherwise exactly the one key does.
    EXPECT_EQ(spy.keys, c.swallow ? std::vector<WPARAM>{} : std::vector<WPARAM>{c.key});
  }
}

TEST_F(FormHostTest, EnterEscAndAccessKeysPressTheirButtons) {
  struct Case {
    const char* what;
    const char* target;
    WPARAM key;
    int shift;
    const char* disabled;  // a control the program has disabled, or ""
    bool noCancelButton;
    bool swallow;
    Log expected;
  };
  // Enter presses the default button cmdOK, and with it disabled there is no click. Esc presses
  // cmdCancel, or reports "close" when no control is the cancel button. Alt+H presses cmdHelp.
  const Case cases[] = {
      {"Enter", "chkWord", VK_RETURN, 0, "", false, false, {"key 13 0", "click cmdOK"}},
      {"Enter in the note",
       "txtNote",
       VK_RETURN,
       false,
       "",
       false,
       false,
       {"key 13 0", "click cmdOK"}},
      {"Enter, OK disabled", "chkWord", VK_RETURN, 0, "cmdOK", false, false, {"key 13 0"}},
      {"Esc", "chkWord", VK_ESCAPE, 0, "", false, false, {"key 27 0", "click cmdCancel"}},
      {"Esc in the note",
       "txtNote",
       VK_ESCAPE,
       false,
       "",
       false,
       false,
       {"key 27 0", "click cmdCancel"}},
      {"Esc on a button",
       "cmdHelp",
       VK_ESCAPE,
       false,
       "",
       false,
       false,
       {"key 27 0", "click cmdCancel"}},
      {"Esc swallowed", "chkWord", VK_ESCAPE, 0, "", false, true, {"key 27 0"}},
      {"Esc, no cancel button",
       "chkWord",
       VK_ESCAPE,
       false,
       "",
       true,
       false,
       {"key 27 0", "close"}},
      {"Alt+H", "chkWord", 'H', kAlt, "", false, false, {"key 72 4", "click cmdHelp"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::FormDesign design = DesignedForm();
    // &= clears isCancel on every control when noCancelButton is set, and leaves it as designed
    // otherwise.
    for (auto& control : design.controls) control.isCancel &= !c.noCancelButton;
    ASSERT_NE(Create(design), nullptr);
    events_.log.clear();
    events_.swallowKeys = c.swallow;
    // The control is disabled after Create, so the host's handling of a control disabled at run
    // time is what is tested.
    if (*c.disabled) host_.SetEnabled(c.disabled, false);
    const HeldModifiers held(c.shift);
    PostKey(Item(c.target), c.key, c.shift);
    Pump();
    EXPECT_EQ(events_.log, c.expected);
  }
}

TEST_F(FormHostTest, ShownFormFocusesTheFirstTabStopThatCanTakeIt) {
  struct Case {
    const char* disabled;
    const char* focused;
  };
  const Case cases[] = {{"", "cmdOK"}, {"cmdOK", "cmdCancel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.disabled ? c.disabled : "all enabled");
    ASSERT_NE(Create(), nullptr);
    if (*c.disabled) host_.SetEnabled(c.disabled, false);
    host_.SetVisible("", true);
    // The form is shown and brought to the front so it can take the focus; GetFocus reports this
    // thread's focus.
    SetForegroundWindow(form_);
    // The first tab stop, cmdOK, takes the focus; when it is disabled, the next one, cmdCancel,
    // does.
    EXPECT_EQ(GetFocus(), Item(c.focused));
    host_.Destroy();
  }
}

TEST_F(FormHostTest, TabAndArrowsMoveTheFocusAlongTheTabOrder) {
  struct Case {
    const char* from;
    WPARAM key;
    int shift;
    const char* to;
  };
  // Shift+Tab from cmdOK wraps back to txtNote, Tab from txtNote wraps to cmdOK, and Down moves
  // within the check-box group that starts at chkWord.
  const Case cases[] = {
      {"cmdOK", VK_TAB, 0, "cmdCancel"},
      {"cmdOK", VK_TAB, kShift, "txtNote"},
      {"txtNote", VK_TAB, 0, "cmdOK"},
      {"chkWord", VK_DOWN, 0, "chkExcel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " " + std::to_string(c.key) + " " + std::to_string(c.shift));
    ASSERT_NE(Create(), nullptr);
    host_.SetVisible("", true);
    SetForegroundWindow(form_);
    SetFocus(Item(c.from));
    ASSERT_EQ(GetFocus(), Item(c.from));
    const HeldModifiers held(c.shift);
    PostKey(Item(c.from), c.key, c.shift);
    const HWND expected = Item(c.to);
    HWND focus = nullptr;
    // The focus is read before the step destroys the form.
    Pump([&] { focus = GetFocus(); });
    // On failure the id of the control that has the focus is printed.
    EXPECT_EQ(focus, expected) << GetDlgCtrlID(focus);
  }
}

TEST_F(FormHostTest, TheProgramMayDestroyTheFormInsideAClick) {
  struct Case {
    const char* what;
    const char* target;
    WPARAM key;  // 0: a click on the target
    Log expected;
  };
  const Case cases[] = {
      {"click", "cmdOK", 0, {"click cmdOK"}},
      {"Enter", "chkWord", VK_RETURN, {"key 13 0", "click cmdOK"}},
      {"Esc", "chkWord", VK_ESCAPE, {"key 27 0", "click cmdCancel"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(Create(), nullptr);
    events_.log.clear();
    // The program destroys the form in the middle of the click. The loop must still return, with
    // the logged events as expected.
    events_.onClick = [this] { host_.Destroy(); };
    if (c.key == 0) {
      // Posted, so the click happens inside RunUntilClosed.
      PostMessageW(Item(c.target), BM_CLICK, 0, 0);
    } else {
      PostKey(Item(c.target), c.key);
    }
    host_.RunUntilClosed();
    EXPECT_EQ(events_.log, c.expected);
    EXPECT_FALSE(IsWindow(form_));
    // Called again so the next case starts with no form.
    host_.Destroy();
  }
}

TEST_F(FormHostTest, TheNoteIsDrawnOnTheButtonFace) {
  ASSERT_NE(Create(), nullptr);
  const HDC dc = CreateCompatibleDC(nullptr);
  // A read-only edit asks its parent for colours with WM_CTLCOLORSTATIC, so the form answers this
  // message for the note.
  const LRESULT brush = SendMessageW(form_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                     reinterpret_cast<LPARAM>(Item("txtNote")));
  // The brush returned must be the system button-face brush, and the DC's background must be set
  // to the same colour.
  EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), GetSysColorBrush(COLOR_BTNFACE));
  EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_BTNFACE));
  DeleteDC(dc);
}

// On a Japanese system the English texts keep a font of their own
// character set: asked for in the system's, a Japanese font would take the
// face's place (under Wine a fixed-pitch one, where the label overflows).
class FormFontOnJapaneseSystemTest : public FormHostTest {};

TEST_F(FormFontOnJapaneseSystemTest, TheEnglishFaceIsNotSwappedForAJapaneseFont) {
  ASSERT_EQ(GetACP(), 932u) << "run on a Japanese system";
  platform::FormDesign design = DesignedForm();
  design.fontName = "MS Sans Serif";
  ASSERT_NE(Create(design), nullptr);
  const auto font = reinterpret_cast<HFONT>(SendMessageW(form_, WM_GETFONT, 0, 0));
  const HDC dc = GetDC(form_);
  const HGDIOBJ old = SelectObject(dc, font);
  // The character set of the font the system actually matched, not the one asked for.
  const int charset = GetTextCharset(dc);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(form_, dc);
  EXPECT_EQ(charset, ANSI_CHARSET);
  // The flag's name says the opposite: set, the pitch is variable.
  EXPECT_TRUE(metrics.tmPitchAndFamily & TMPF_FIXED_PITCH);
  host_.Destroy();
}

}  // namespace
