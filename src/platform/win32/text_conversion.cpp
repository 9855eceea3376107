/*
 * Converts between UTF-8 and UTF-16, and into the ANSI code page, with two calls each: one to
 * measure the output and one to fill it.
 */
#include "platform/win32/win32.h"

namespace win32 {
namespace {

std::string Narrow(std::wstring_view text, UINT codePage) {
  // Empty input returns at once, so the measuring call is never asked to convert zero characters.
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  // Given the length rather than -1, the measured size counts no terminator and embedded NULs are
  // converted too.
  const int size =
      WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(codePage, 0, text.data(), length, result.data(), size, nullptr, nullptr);
  return result;
}

}  // namespace

std::wstring ToUtf16(std::string_view text) {
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
  std::wstring result(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), length, result.data(), size);
  return result;
}

std::string ToUtf8(std::wstring_view text) { return Narrow(text, CP_UTF8); }

std::string ToAnsi(std::wstring_view text) { return Narrow(text, CP_ACP); }

}  // namespace win32
