#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Message-box styles and answers as the system numbers them.
inline constexpr std::uint32_t kMbOk = 0;
inline constexpr std::uint32_t kMbAbortRetryIgnore = 2;
inline constexpr std::uint32_t kMbYesNo = 4;
inline constexpr std::uint32_t kMbIconExclamation = 48;
inline constexpr std::uint32_t kMbIconInformation = 64;
inline constexpr std::uint32_t kMbDefButton2 = 256;
inline constexpr std::uint32_t kMbHelp = 16384;
inline constexpr std::uint32_t kMbSetForeground = 65536;

inline constexpr int kIdOk = 1;
inline constexpr int kIdAbort = 3;
inline constexpr int kIdRetry = 4;
inline constexpr int kIdIgnore = 5;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

// Modal message boxes and the HTML Help viewer.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;

  // Shows a modal box and returns the answer that closed it; when helpFile is
  // not empty its Help button opens helpContext there and leaves the box open.
  virtual int Show(const std::string& text, const std::string& title, std::uint32_t style,
                   const std::string& helpFile, long helpContext) noexcept = 0;
  // Opens the topic of a context number in a help file ("file.chm>window").
  [[nodiscard]] virtual bool ShowHelpContext(const std::string& helpFile,
                                             long helpContext) noexcept = 0;
  // Closes every help window this program opened.
  virtual void CloseAllHelp() noexcept = 0;
};

}  // namespace platform
