#pragma once
#include <windows.h>

#include <optional>
#include <string>

#include "console.h"

// The driver's command line:
//   uidriver.exe [--out FILE] [--shots FOLDER] [--timeout SECONDS] [--in FOLDER]
//                [--console own|none] [--script STEPS | --script-file FILE]
//                (--run PROGRAM [ARGUMENTS...] | --run-line PROGRAM LINE | --pid ID
//                 | --exe NAME)
struct Options {
  std::wstring outFile;  // "" = standard output
  std::wstring shotsFolder = L".";
  DWORD timeoutSeconds = 30;
  std::wstring scriptText;      // steps separated by commas or line breaks
  std::wstring runCommandLine;  // program and arguments, quoted for CreateProcess
  std::wstring runProgram;      // the program alone, quoted
  std::wstring startFolder;     // the started program's current directory; "" = the driver's
  DWORD processId = 0;
  std::wstring exeName;
  ConsoleMode console = ConsoleMode::Inherited;
};

// nullopt, with the reason in error, when the command line is not usable.
std::optional<Options> ParseOptions(int argc, wchar_t** argv, std::wstring& error);

inline constexpr wchar_t kUsage[] =
    L"usage: uidriver.exe [--out FILE] [--shots FOLDER] [--timeout SECONDS] [--in FOLDER]\n"
    L"                    [--console own|none] [--script STEPS | --script-file FILE]\n"
    L"                    (--run PROGRAM [ARGUMENTS...] | --run-line PROGRAM LINE | --pid ID\n"
    L"                     | --exe NAME)\n"
    L"steps: click:CAPTION|OK|Cancel|Abort|Retry|Ignore|Yes|No|Help|default,\n"
    L"       tick:CAPTION START, untick:CAPTION START, tick-all, untick-all, key:F1|Esc|Enter,\n"
    L"       minimise, report, run-again, run-with:ARGUMENTS, close, screenshot:NAME, wait\n"
    L"--console own: the program writes on a new console of the driver's, whose text is\n"
    L"               reported when it ends; none: no console and no standard handles\n";
