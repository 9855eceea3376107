// Stands in for Word and Excel as COM automation servers.
//   officestub.exe /regserver APP VERSION...        registers the versions
//   officestub.exe /unregserver [APP [VERSION...]]  removes them (all when none are named)
//   officestub.exe /automation APP VERSION          as COM starts it
//   officestub.exe /run APP VERSION [SECONDS]       an instance the user has open
//   officestub.exe /stop APP VERSION                stops that instance
//   officestub.exe /wait APP VERSION [SECONDS]      waits until that instance runs (120 s)
// APP is Word or Excel. Exit code: 0 done, 1 bad command line, 2 not done.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "automation_server.h"
#include "office_app.h"
#include "registration.h"
#include "run_until_stopped.h"
#include "running_instance.h"

namespace {

using officestub::AppKind;
using officestub::OfficeApp;

constexpr int kBadCommandLine = 1;
constexpr int kNotDone = 2;

using Words = std::vector<const wchar_t*>;

std::optional<std::vector<int>> ParseVersions(const Words& words, size_t from) {
  std::vector<int> versions;
  for (size_t i = from; i < words.size(); ++i) {
    const auto version = officestub::ParseVersion(words[i]);
    if (!version) return std::nullopt;
    versions.push_back(*version);
  }
  return versions;
}

std::vector<int> AllVersions() {
  std::vector<int> versions;
  for (int version = officestub::kMinVersion; version <= officestub::kMaxVersion; ++version) {
    versions.push_back(version);
  }
  return versions;
}

int RegisterServer(const Words& words) {
  const auto kind = words.size() >= 2 ? officestub::ParseAppKind(words[1]) : std::nullopt;
  const auto versions = ParseVersions(words, 2);
  if (!kind || !versions || versions->empty()) return kBadCommandLine;
  return officestub::Register(*kind, *versions) ? 0 : kNotDone;
}

int UnregisterServer(const Words& words) {
  if (words.size() == 1) {
    officestub::Unregister(AppKind::kWord, AllVersions());
    officestub::Unregister(AppKind::kExcel, AllVersions());
    return 0;
  }
  const auto kind = officestub::ParseAppKind(words[1]);
  const auto versions = words.size() == 2 ? AllVersions() : ParseVersions(words, 2);
  if (!kind || !versions) return kBadCommandLine;
  officestub::Unregister(*kind, *versions);
  return 0;
}

// APP VERSION after the mode.
std::optional<OfficeApp> ParseApp(const Words& words) {
  if (words.size() < 3) return std::nullopt;
  const auto kind = officestub::ParseAppKind(words[1]);
  const auto version = officestub::ParseVersion(words[2]);
  if (!kind || !version) return std::nullopt;
  return OfficeApp{*kind, *version};
}

// A started instance takes a moment to register; whoever needs it running
// waits until it tells so, rather than for a guessed time.
int Wait(const Words& words) {
  const auto app = ParseApp(words);
  if (!app || words.size() > 4) return kBadCommandLine;
  const auto seconds = standins::LifetimeSeconds(words.size() == 4 ? words[3] : nullptr);
  if (!seconds) return kBadCommandLine;
  return officestub::WaitForInstance(*app, *seconds) ? 0 : kNotDone;
}

int Run(const Words& words) {
  const auto app = ParseApp(words);
  if (!app || words.size() > 4) return kBadCommandLine;
  const auto seconds = standins::LifetimeSeconds(words.size() == 4 ? words[3] : nullptr);
  if (!seconds) return kBadCommandLine;
  return officestub::RunInstance(*app, *seconds);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const Words words(argv + 1, argv + argc);
  if (words.empty()) return kBadCommandLine;
  const std::wstring mode = words[0];
  if (_wcsicmp(mode.c_str(), L"/regserver") == 0) return RegisterServer(words);
  if (_wcsicmp(mode.c_str(), L"/unregserver") == 0) return UnregisterServer(words);
  if (_wcsicmp(mode.c_str(), L"/run") == 0) return Run(words);
  if (_wcsicmp(mode.c_str(), L"/wait") == 0) return Wait(words);
  const auto app = ParseApp(words);
  if (!app) return kBadCommandLine;
  // COM adds words of its own ("-Embedding") after those registered.
  if (_wcsicmp(mode.c_str(), L"/automation") == 0) return officestub::ServeAutomation(*app);
  if (_wcsicmp(mode.c_str(), L"/stop") == 0 && words.size() == 3) {
    return officestub::StopInstance(*app) ? 0 : kNotDone;
  }
  return kBadCommandLine;
}
