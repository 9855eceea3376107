/*
 * Turns the driver's arguments into Options in one pass from the left. Named options take the next
 * argument as their value. --run and --run-line end the pass, since everything after them belongs
 * to the program to start. The program and its arguments are re-quoted so that CommandLineToArgvW
 * splits them back the same way. At most one target option is accepted.
 */
#include "options.h"

#include <cwchar>
#include <vector>

#include "json.h"

namespace {

// Quotes one argument the way CommandLineToArgvW splits it again.
std::wstring Quoted(const std::wstring& argument) {
  // A non-empty argument without blanks or quotes is used as it is. An empty argument needs quotes
  // to survive at all.
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) {
    return argument;
  }
  std::wstring out = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes matter only before a quote. A run of n backslashes before a quote becomes 2n + 1
    // of them plus the quote, so a\"b becomes a\\\"b. Anywhere else they are kept as they were.
    out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    out += c;
  }
  out.append(backslashes * 2, L'\\');
  return out + L"\"";
}

std::optional<std::wstring> ReadUtf8File(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  // The whole file is read in one call, and its bytes are taken as UTF-8.
  std::string bytes(GetFileSize(file, nullptr), '\0');
  DWORD read = 0;
  const bool ok = ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
  if (!ok) return std::nullopt;
  return Wide(bytes);
}

}  // namespace

std::optional<Options> ParseOptions(int argc, wchar_t** argv, std::wstring& error) {
  Options options;
  int targets = 0;
  for (int i = 1; i < argc; ++i) {
    const std::wstring name = argv[i];
    if (name == L"--run-line") {
      // The arguments exactly as a user types them, quotes and all.
      if (i + 3 != argc) {
        error = L"--run-line needs a program and one line of arguments";
        return std::nullopt;
      }
      options.runCommandLine = Quoted(argv[i + 1]) + L" " + argv[i + 2];
      ++targets;
      break;
    }
    if (name == L"--run") {
      // A bare --run with nothing after it ends the pass without setting a target.
      if (i + 1 >= argc) break;
      // runProgram keeps only the program, so run-with can add different arguments to it.
      options.runProgram = Quoted(argv[i + 1]);
      for (int j = i + 1; j < argc; ++j) {
        if (j > i + 1) options.runCommandLine += L' ';
        options.runCommandLine += Quoted(argv[j]);
      }
      ++targets;
      break;
    }
    // Every other option needs a value, so an option given last with no value is an error.
    if (i + 1 >= argc) {
      error = name + L" needs a value";
      return std::nullopt;
    }
    const std::wstring value = argv[++i];
    if (name == L"--out") {
      options.outFile = value;
    } else if (name == L"--shots") {
      options.shotsFolder = value;
    } else if (name == L"--timeout") {
      // wcstoul gives 0 for text that is not a number, so both 0 and non-numbers are refused.
      options.timeoutSeconds = std::wcstoul(value.c_str(), nullptr, 10);
      if (options.timeoutSeconds == 0) {
        error = L"--timeout needs a number of seconds";
        return std::nullopt;
      }
    } else if (name == L"--in") {
      options.startFolder = value;
    } else if (name == L"--console") {
      if (value != L"own" && value != L"none") {
        error = L"--console takes own or none";
        return std::nullopt;
      }
      // Inherited is the default and cannot be asked for by name.
      options.console = value == L"own" ? ConsoleMode::Own : ConsoleMode::None;
    } else if (name == L"--script") {
      // A later --script or --script-file replaces an earlier one.
      options.scriptText = value;
    } else if (name == L"--script-file") {
      auto text = ReadUtf8File(value);
      if (!text) {
        error = L"cannot read " + value;
        return std::nullopt;
      }
      options.scriptText = *text;
    } else if (name == L"--pid") {
      // A value that does not parse gives 0, which Watch takes as no process ID.
      options.processId = std::wcstoul(value.c_str(), nullptr, 10);
      ++targets;
    } else if (name == L"--exe") {
      options.exeName = value;
      ++targets;
    } else {
      error = L"unknown option " + name;
      return std::nullopt;
    }
  }
  // Giving no target at all is accepted; Watch then watches any process.
  if (targets > 1) {
    error = L"give at most one of --run, --run-line, --pid, --exe";
    return std::nullopt;
  }
  return options;
}
