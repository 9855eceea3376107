#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace fakes {

// Lets a test make any fake operation fail: by name ("registry.OpenKey"),
// for every call or only for calls whose main argument matches.
class Faults {
 public:
  void Fail(const std::string& operation) { rules_[operation] = [](const std::string&) { return true; }; }
  void FailWhen(const std::string& operation, std::function<bool(const std::string&)> match) {
    rules_[operation] = std::move(match);
  }
  // The same, failing with a chosen system error code where the operation reports one.
  void FailWithCode(const std::string& operation, std::uint32_t code) {
    Fail(operation);
    codes_[operation] = code;
  }
  void Clear(const std::string& operation) {
    rules_.erase(operation);
    codes_.erase(operation);
  }
  bool ShouldFail(const std::string& operation, const std::string& argument = "") const {
    const auto rule = rules_.find(operation);
    return rule != rules_.end() && rule->second(argument);
  }
  // The code an injected failure of operation reports: the chosen one, else otherwise.
  std::uint32_t CodeFor(const std::string& operation, std::uint32_t otherwise) const {
    const auto code = codes_.find(operation);
    return code == codes_.end() ? otherwise : code->second;
  }

 private:
  std::map<std::string, std::function<bool(const std::string&)>> rules_;
  std::map<std::string, std::uint32_t> codes_;
};

// Windows compares names without regard to case.
std::string Folded(const std::string& text);

}  // namespace fakes
