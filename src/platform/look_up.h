#pragma once
#include <optional>
#include <utility>

#include "platform/handles.h"

namespace platform {

// The answer to a look-up: what was found; nothing, when it is not there; or
// no answer, when the system could not look (access denied, a device that is
// not ready) and so cannot say whether it is there. A removal must not read
// the last as the second.
template <typename T>
class LookUp {
 public:
  LookUp() = default;  // not there
  LookUp(std::nullopt_t) {}
  LookUp(T found) : found_(std::move(found)) {}
  [[nodiscard]] static LookUp Failed(SysError error) {
    LookUp unanswered;
    unanswered.error_ = std::move(error);
    return unanswered;
  }

  explicit operator bool() const noexcept { return found_.has_value(); }
  const T& operator*() const& { return *found_; }
  const T* operator->() const { return &*found_; }
  T* operator->() { return &*found_; }
  // Whether the system could not look; its error is then error().
  [[nodiscard]] bool failed() const noexcept { return error_.has_value(); }
  [[nodiscard]] const SysError& error() const { return *error_; }

 private:
  std::optional<T> found_;
  std::optional<SysError> error_;
};

}  // namespace platform
