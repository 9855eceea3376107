#pragma once
// The one place that brings in <windows.h>, with the text conversions and the
// handle owner every adapter uses.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#include <windows.h>
#include <oleauto.h>

// The program uses some of these names for its own methods and routines;
// this layer calls the W functions by their full names.
#undef CopyFile
#undef CreateMutex
#undef DeleteFile
#undef GetProp
#undef OpenMutex
#undef RegDeleteValue
#undef SetCurrentDirectory
#undef SetProp

#include <string>
#include <string_view>
#include <utility>

namespace win32 {

// UTF-8 <-> UTF-16, every character kept, embedded NULs included.
std::wstring ToUtf16(std::string_view text);
std::string ToUtf8(std::wstring_view text);
// The text as the system's ANSI code page stores it.
std::string ToAnsi(std::wstring_view text);

// Owns one handle of a kind described by Traits (Type, Invalid(), IsValid(),
// Close()) and closes it when it goes; move-only.
template <typename Traits>
class Unique {
 public:
  using Type = typename Traits::Type;

  Unique() noexcept = default;
  explicit Unique(Type value) noexcept : value_(value) {}
  Unique(Unique&& other) noexcept : value_(other.Release()) {}
  Unique& operator=(Unique&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  Unique(const Unique&) = delete;
  Unique& operator=(const Unique&) = delete;
  ~Unique() { Reset(); }

  const Type& Get() const noexcept { return value_; }
  // For out-parameters: closes what is held and hands out the slot.
  Type* Put() noexcept {
    Reset();
    return &value_;
  }
  Type Release() noexcept { return std::exchange(value_, Traits::Invalid()); }
  void Reset(Type value = Traits::Invalid()) noexcept {
    Type old = std::exchange(value_, value);
    if (Traits::IsValid(old)) Traits::Close(old);
  }
  explicit operator bool() const noexcept { return Traits::IsValid(value_); }

 private:
  Type value_ = Traits::Invalid();
};

// Traits for the handle kinds whose "none" is a null pointer.
template <typename T, auto kClose>
struct NullInvalidTraits {
  using Type = T;
  static T Invalid() noexcept { return nullptr; }
  static bool IsValid(T value) noexcept { return value != nullptr; }
  static void Close(T value) noexcept { kClose(value); }
};

inline void ReleaseDispatch(IDispatch* object) noexcept { object->Release(); }

// Traits for the handle kinds whose "none" is INVALID_HANDLE_VALUE.
template <auto kClose>
struct InvalidHandleTraits {
  using Type = HANDLE;
  static HANDLE Invalid() noexcept { return INVALID_HANDLE_VALUE; }
  static bool IsValid(HANDLE value) noexcept { return value != INVALID_HANDLE_VALUE; }
  static void Close(HANDLE value) noexcept { kClose(value); }
};

struct VariantTraits {
  using Type = VARIANT;
  static VARIANT Invalid() noexcept {
    VARIANT empty;
    VariantInit(&empty);
    return empty;
  }
  static bool IsValid(const VARIANT& value) noexcept { return value.vt != VT_EMPTY; }
  static void Close(VARIANT value) noexcept { VariantClear(&value); }
};

using UniqueKey = Unique<NullInvalidTraits<HKEY, &RegCloseKey>>;
using UniqueHandle = Unique<NullInvalidTraits<HANDLE, &CloseHandle>>;
using UniqueModule = Unique<NullInvalidTraits<HMODULE, &FreeLibrary>>;
using UniqueBstr = Unique<NullInvalidTraits<BSTR, &SysFreeString>>;
using UniqueDispatch = Unique<NullInvalidTraits<IDispatch*, &ReleaseDispatch>>;
using UniqueFind = Unique<InvalidHandleTraits<&FindClose>>;
using UniqueFile = Unique<InvalidHandleTraits<&CloseHandle>>;
using UniqueVariant = Unique<VariantTraits>;

}  // namespace win32
