#pragma once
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
  void Clear(const std::string& operation) { rules_.erase(operation); }
  bool ShouldFail(const std::string& operation, const std::string& argument = "") const {
    const auto rule = rules_.find(operation);
    return rule != rules_.end() && rule->second(argument);
  }

 private:
  std::map<std::string, std::function<bool(const std::string&)>> rules_;
};

// Windows compares names without regard to case.
std::string Folded(const std::string& text);

}  // namespace fakes
