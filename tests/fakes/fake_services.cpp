#include "fake_services.h"

namespace fakes {

std::optional<platform::KernelHandle> FakeProcesses::Start(const std::string& line) noexcept {
  started.push_back(line);
  if (faults_.ShouldFail("processes.Start", line)) return std::nullopt;
  open.insert(next_);
  return next_++;
}

namespace {

class FakeOfficeApplication : public platform::OfficeApplication {
 public:
  FakeOfficeApplication(FakeOfficeAutomation::App& app, const Faults& faults)
      : app_(app), faults_(faults) {}

  std::optional<long> AddInCount(platform::SysError& error) noexcept override {
    if (Refused("automation.AddInCount", error)) return std::nullopt;
    return static_cast<long>(app_.addIns.size());
  }
  std::optional<std::string> AddInName(long index, platform::SysError& error) noexcept override {
    if (!Valid(index) || Refused("automation.AddInName", error)) return std::nullopt;
    return app_.addIns[index - 1].name;
  }
  platform::AutomationResult SetAddInInstalled(long index, bool installed) noexcept override {
    platform::SysError error;
    if (!Valid(index) || Refused("automation.SetAddInInstalled", error)) return error;
    app_.addIns[index - 1].installed = installed;
    return std::nullopt;
  }
  platform::AutomationResult DeleteAddIn(long index) noexcept override {
    platform::SysError error;
    if (!Valid(index) || Refused("automation.DeleteAddIn", error)) return error;
    app_.addIns.erase(app_.addIns.begin() + (index - 1));
    return std::nullopt;
  }
  bool AddAddIn(const std::string& file, bool flag, platform::SysError& error) noexcept override {
    if (Refused("automation.AddAddIn", error)) return false;
    app_.addIns.push_back({file.substr(file.rfind('\\') + 1), flag, file});
    return true;
  }
  platform::AutomationResult AddWorkbook() noexcept override {
    platform::SysError error;
    if (Refused("automation.AddWorkbook", error)) return error;
    ++app_.workbooksAdded;
    return std::nullopt;
  }
  platform::AutomationResult Quit() noexcept override {
    ++app_.quits;
    return std::nullopt;
  }

 private:
  bool Valid(long index) const {
    return index >= 1 && index <= static_cast<long>(app_.addIns.size());
  }
  bool Refused(const std::string& operation, platform::SysError& error) const {
    if (!faults_.ShouldFail(operation)) return false;
    error = {0x800A03EC, "The server refused the call."};
    return true;
  }
  FakeOfficeAutomation::App& app_;
  const Faults& faults_;
};

}  // namespace

std::unique_ptr<platform::OfficeApplication> FakeOfficeAutomation::Start(
    const std::string& progId, platform::SysError& error) noexcept {
  auto found = apps.find(progId);
  if (found == apps.end()) {
    error = {0x800401F3, "Invalid class string"};
    return nullptr;
  }
  if (found->second.startFailure) {
    error = *found->second.startFailure;
    return nullptr;
  }
  ++found->second.starts;
  return std::make_unique<FakeOfficeApplication>(found->second, faults_);
}

}  // namespace fakes
