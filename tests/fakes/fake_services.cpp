/*
 * Implements the process and Office automation fakes. FakeProcesses::Start logs every request, but
 * gives a handle, counting up from 0x500, only for a file the fake file store holds;
 * ExpandEnvironment fills %name% pairs from environment. FakeOfficeAutomation::Start finds the App
 * for a prog id and wraps it in a FakeOfficeApplication, whose calls edit that App's add-in list
 * in place. Add-in objects from AddAddIn look up their entry again by file on each call. When
 * addInManager is set, Quit writes a registry value for each add-in that is listed but not
 * installed, and the next Start drops any such add-in whose value is gone.
 */
#include "fake_services.h"

#include <algorithm>
#include <cctype>

namespace fakes {

std::optional<platform::KernelHandle> FakeProcesses::Start(const std::string& program,
                                                           const std::string& line) noexcept {
  // The request is logged before the fault check, so a refused start stays in started with ran
  // false.
  started.push_back({program, line});
  if (faults_.ShouldFail(Operation::ProcessesStart, line) || !files_.IsFile(program)) {
    return std::nullopt;
  }
  started.back().ran = true;
  // The handle stays in open until Close removes it.
  open.insert(next_);
  return next_++;
}

// A name the environment lacks stays with both its signs, and the text goes
// on after them: "%GONE%PATH%" is left as it is.
std::optional<std::string> FakeProcesses::ExpandEnvironment(const std::string& text) noexcept {
  if (faults_.ShouldFail(Operation::ProcessesExpandEnvironment, text)) return std::nullopt;
  std::string expanded;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('%', at);
    const std::size_t close = open == std::string::npos ? open : text.find('%', open + 1);
    // A lone '%' and everything after it are copied unchanged.
    if (close == std::string::npos) {
      expanded += text.substr(at);
      break;
    }
    expanded += text.substr(at, open - at);
    // Example: in "%GONE%PATH%", "GONE" is missing, so "%GONE%" is kept; scanning resumes at
    // "PATH%", which has no closing sign and is copied as is. "%%" has an empty name and is kept.
    const std::string name = Folded(text.substr(open + 1, close - open - 1));
    // Names match after Folding, so "%path%" finds "PATH"; if names differ only by case, the first
    // in map order wins.
    const auto value = std::find_if(environment.begin(), environment.end(),
                                    [&](const auto& entry) { return Folded(entry.first) == name; });
    expanded += name.empty() || value == environment.end() ? text.substr(open, close - open + 1)
                                                           : value->second;
    at = close + 1;
  }
  return expanded;
}

namespace {

// Office compares file names as Windows does, whatever their case.
bool SameFile(const std::string& a, const std::string& b) {
  const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  // The four-iterator equal also requires equal lengths.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

bool Refused(Faults& faults, Operation operation, platform::SysError& error,
             const std::string& argument = "") {
  if (!faults.ShouldFail(operation, argument)) return false;
  // The error is filled only when the fault fires; otherwise it is left untouched.
  error = {0x800A03EC, "The server refused the call."};
  return true;
}

// An add-in is known by its file, so that it stays the same add-in when the
// list changes.
class FakeOfficeAddIn : public platform::OfficeAddIn {
 public:
  FakeOfficeAddIn(FakeOfficeAutomation::App& app, std::string file, Faults& faults)
      : app_(app), file_(std::move(file)), faults_(faults) {}

  platform::AutomationResult SetInstalled(bool installed) noexcept override {
    platform::SysError error;
    if (Refused(faults_, Operation::AutomationSetInstalled, error, file_)) return error;
    // The entry is searched for by file on each call, so the object still works after other
    // entries are added or deleted.
    for (auto& addIn : app_.addIns) {
      if (SameFile(addIn.file, file_)) {
        addIn.installed = installed;
        return std::nullopt;
      }
    }
    return platform::SysError{0x800A03EC, "The add-in is no longer listed."};
  }

 private:
  FakeOfficeAutomation::App& app_;
  std::string file_;
  Faults& faults_;
};

// Excel keeps a value for an add-in it lists without installing it.
bool NeedsValue(const FakeOfficeAutomation::AddIn& addIn) {
  // An add-in with no file never needs a value.
  return !addIn.installed && !addIn.file.empty();
}

class FakeOfficeApplication : public platform::OfficeApplication {
 public:
  // Word's AddIns.Add installs when asked; Excel's lists the add-in uninstalled.
  FakeOfficeApplication(FakeOfficeAutomation::App& app, bool addInstalls, FakeRegistry& registry,
                        Faults& faults)
      : app_(app), addInstalls_(addInstalls), registry_(registry), faults_(faults) {}

  std::optional<long> AddInCount(platform::SysError& error) noexcept override {
    if (Refused(Operation::AutomationAddInCount, error)) return std::nullopt;
    return static_cast<long>(app_.addIns.size());
  }
  std::optional<std::string> AddInName(long index, platform::SysError& error) noexcept override {
    if (Refused(Operation::AutomationAddInName, error, index) || !Valid(index)) return std::nullopt;
    // Indexes run from 1 to the list's size; Valid rejects 0 and anything beyond.
    return app_.addIns[index - 1].name;
  }
  platform::AutomationResult SetAddInInstalled(long index, bool installed) noexcept override {
    platform::SysError error;
    if (Refused(Operation::AutomationSetAddInInstalled, error, index) || !Valid(index))
      return error;
    app_.addIns[index - 1].installed = installed;
    return std::nullopt;
  }
  platform::AutomationResult DeleteAddIn(long index) noexcept override {
    platform::SysError error;
    if (Refused(Operation::AutomationDeleteAddIn, error, index) || !Valid(index)) return error;
    app_.addIns.erase(app_.addIns.begin() + (index - 1));
    return std::nullopt;
  }
  // A file listed already gives its add-in again.
  std::unique_ptr<platform::OfficeAddIn> AddAddIn(const std::string& file, bool flag,
                                                  platform::SysError& error) noexcept override {
    if (Refused(Operation::AutomationAddAddIn, error, file)) return nullptr;
    auto listed = std::find_if(app_.addIns.begin(), app_.addIns.end(),
                               [&](const auto& addIn) { return SameFile(addIn.file, file); });
    if (listed == app_.addIns.end()) {
      // The name is the text after the last backslash; with none, rfind gives npos, npos+1 wraps
      // to 0, and the whole file becomes the name. A new entry starts uninstalled.
      app_.addIns.push_back({file.substr(file.rfind('\\') + 1), false, file});
      listed = app_.addIns.end() - 1;
    }
    // When addInstalls is false, an entry keeps its installed state, so a new one stays
    // uninstalled.
    if (addInstalls_) listed->installed = flag;
    return std::make_unique<FakeOfficeAddIn>(app_, file, faults_);
  }
  platform::AutomationResult AddWorkbook() noexcept override {
    platform::SysError error;
    if (Refused(Operation::AutomationAddWorkbook, error)) return error;
    ++app_.workbooksAdded;
    return std::nullopt;
  }
  platform::AutomationResult Quit() noexcept override {
    platform::SysError error;
    if (Refused(Operation::AutomationQuit, error)) return error;
    ++app_.quits;
    // The quit is counted first; values are written only when addInManager is set. SetString
    // creates that key if it is missing.
    if (app_.addInManager.empty()) return std::nullopt;
    for (const auto& addIn : app_.addIns) {
      if (NeedsValue(addIn)) registry_.SetString(app_.addInManager, addIn.file, "");
    }
    return std::nullopt;
  }

 private:
  [[nodiscard]] bool Valid(long index) const {
    return index >= 1 && index <= static_cast<long>(app_.addIns.size());
  }
  bool Refused(Operation operation, platform::SysError& error, long index) const {
    return fakes::Refused(faults_, operation, error, std::to_string(index));
  }
  bool Refused(Operation operation, platform::SysError& error,
               const std::string& argument = "") const {
    return fakes::Refused(faults_, operation, error, argument);
  }
  FakeOfficeAutomation::App& app_;
  bool addInstalls_;
  FakeRegistry& registry_;
  Faults& faults_;
};

}  // namespace

std::unique_ptr<platform::OfficeApplication> FakeOfficeAutomation::Start(
    const std::string& progId, platform::SysError& error) noexcept {
  if (faults_.ShouldFail(Operation::AutomationStart, progId)) {
    error = kServerExecutionFailed;
    return nullptr;
  }
  auto found = apps.find(progId);
  if (found == apps.end()) {
    error = {0x800401F3, "Invalid class string"};
    return nullptr;
  }
  App& app = found->second;
  // A start failure is returned without counting a start.
  if (app.startFailure) {
    error = *app.startFailure;
    return nullptr;
  }
  ++app.starts;
  if (!app.addInManager.empty()) {
    // Drops each uninstalled add-in whose value, named by its file, is missing under addInManager.
    std::erase_if(app.addIns, [&](const AddIn& addIn) {
      return NeedsValue(addIn) && !registry_.Find(app.addInManager, addIn.file);
    });
  }
  // The prefix test is case-sensitive: only prog ids beginning with exactly "Excel." list add-ins
  // without installing them.
  const bool addInstalls = !progId.starts_with("Excel.");
  return std::make_unique<FakeOfficeApplication>(app, addInstalls, registry_, faults_);
}

}  // namespace fakes
