#include "platform/win32/win32_processes.h"

#include <algorithm>
#include <vector>

#include "platform/win32/win32.h"

namespace win32 {

std::wstring_view ArgumentsOf(std::wstring_view commandLine) {
  constexpr std::wstring_view kBlanks = L" \t";
  std::size_t end = 0;
  if (commandLine.starts_with(L'"')) {
    end = commandLine.find(L'"', 1);
    end = end == std::wstring_view::npos ? commandLine.size() : end + 1;
  } else {
    end = std::min(commandLine.find_first_of(kBlanks), commandLine.size());
  }
  const std::size_t start = commandLine.find_first_not_of(kBlanks, end);
  return start == std::wstring_view::npos ? std::wstring_view() : commandLine.substr(start);
}

std::string Win32Processes::CommandLineArguments() noexcept {
  return ToUtf8(ArgumentsOf(GetCommandLineW()));
}

// With the program named apart, CreateProcessW neither searches for it nor
// splits the command line at a blank to guess it.
std::optional<platform::KernelHandle> Win32Processes::Start(
    const std::string& program, const std::string& commandLine) noexcept {
  // CreateProcessW may write into the command line, so it gets its own copy.
  const std::wstring text = ToUtf16(commandLine);
  std::vector<wchar_t> writable(text.begin(), text.end());
  writable.push_back(L'\0');
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(ToUtf16(program).c_str(), writable.data(), nullptr, nullptr, FALSE, 0,
                      nullptr, nullptr, &startup, &process)) {
    return std::nullopt;
  }
  CloseHandle(process.hThread);
  return reinterpret_cast<platform::KernelHandle>(process.hProcess);
}

namespace {

// A folder that a system call writes into a MAX_PATH buffer; "" when it fails.
std::wstring SystemFolder(UINT(WINAPI* call)(LPWSTR, UINT)) {
  std::wstring folder(MAX_PATH, L'\0');
  const UINT length = call(folder.data(), MAX_PATH);
  folder.resize(length < MAX_PATH ? length : 0);
  return folder;
}

}  // namespace

platform::SystemFolderSet Win32Processes::SystemFolders() noexcept {
  const std::wstring windows = SystemFolder(GetWindowsDirectoryW);
  // The 16-bit system folder has no call of its own: it is System in the Windows folder.
  return {ToUtf8(SystemFolder(GetSystemDirectoryW)),
          windows.empty() ? "" : ToUtf8(windows + L"\\System"), ToUtf8(windows)};
}

std::optional<std::string> Win32Processes::ExpandEnvironment(const std::string& text) noexcept {
  const std::wstring wide = ToUtf16(text);
  std::wstring expanded(ExpandEnvironmentStringsW(wide.c_str(), nullptr, 0), L'\0');
  if (expanded.empty()) return std::nullopt;
  const DWORD length =
      ExpandEnvironmentStringsW(wide.c_str(), expanded.data(), static_cast<DWORD>(expanded.size()));
  // The length counts the terminating NUL.
  if (length == 0 || length > expanded.size()) return std::nullopt;
  expanded.resize(length - 1);
  return ToUtf8(expanded);
}

void Win32Processes::Wait(platform::KernelHandle process) noexcept {
  WaitForSingleObject(reinterpret_cast<HANDLE>(process), INFINITE);
}

void Win32Processes::Close(platform::KernelHandle process) noexcept {
  CloseHandle(reinterpret_cast<HANDLE>(process));
}

namespace {

using UniqueToken = UniqueHandle;

UniqueToken ProcessToken() {
  UniqueToken token;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put())) token.Reset();
  return token;
}

// Before UAC there is no elevation to ask about: an administrator's
// process has an administrator's full rights.
std::optional<bool> IsAdministrator() {
  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
  PSID administrators = nullptr;
  if (!AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0,
                                0, 0, 0, 0, &administrators)) {
    return std::nullopt;
  }
  BOOL member = FALSE;
  const bool answered = CheckTokenMembership(nullptr, administrators, &member);
  FreeSid(administrators);
  if (!answered) return std::nullopt;
  return member != FALSE;
}

}  // namespace

std::optional<std::string> Win32Processes::UserName() noexcept {
  const UniqueToken token = ProcessToken();
  if (!token) return std::nullopt;
  DWORD size = 0;
  GetTokenInformation(token.Get(), TokenUser, nullptr, 0, &size);
  std::vector<BYTE> user(size);
  if (size == 0 || !GetTokenInformation(token.Get(), TokenUser, user.data(), size, &size)) {
    return std::nullopt;
  }
  const PSID sid = reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid;
  DWORD nameLength = 0;
  DWORD domainLength = 0;
  SID_NAME_USE use{};
  LookupAccountSidW(nullptr, sid, nullptr, &nameLength, nullptr, &domainLength, &use);
  if (nameLength == 0) return std::nullopt;
  std::wstring name(nameLength, L'\0');
  std::wstring domain(domainLength, L'\0');
  if (!LookupAccountSidW(nullptr, sid, name.data(), &nameLength, domain.data(), &domainLength,
                         &use)) {
    return std::nullopt;
  }
  // On success the lengths no longer count the terminating NULs.
  name.resize(nameLength);
  domain.resize(domainLength);
  return ToUtf8(domain.empty() ? name : domain + L"\\" + name);
}

std::optional<bool> Win32Processes::IsElevated() noexcept {
  const UniqueToken token = ProcessToken();
  if (!token) return std::nullopt;
  TOKEN_ELEVATION elevation{};
  DWORD size = 0;
  if (GetTokenInformation(token.Get(), TokenElevation, &elevation, sizeof elevation, &size)) {
    return elevation.TokenIsElevated != 0;
  }
  return IsAdministrator();
}

}  // namespace win32
