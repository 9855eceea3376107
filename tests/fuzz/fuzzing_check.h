#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

// An invariant a fuzz target holds the program to: when it breaks, the
// target stops with the reason, and libFuzzer keeps the input that did it.
// A byte that is no printable character (a fuzzer's paths hold them) is
// written as \xNN, so that the reason stays one readable line.
inline void Require(bool holds, const std::string& what) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: ");
  for (const char c : what) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < ' ' || byte == 0x7F) {
      std::fprintf(stderr, "\\x%02X", byte);
    } else {
      std::fputc(byte, stderr);
    }
  }
  std::fprintf(stderr, "\n");
  std::abort();
}

// The fuzzer's bytes, taken from the front as a target needs them.
class FuzzInput {
 public:
  FuzzInput(const unsigned char* data, std::size_t size)
      : text_(reinterpret_cast<const char*>(data), size) {}

  // The next byte, 0 when none is left.
  unsigned char Byte() {
    if (at_ >= text_.size()) return 0;
    return static_cast<unsigned char>(text_[at_++]);
  }
  // Everything not taken yet.
  std::string Rest() {
    std::string rest = text_.substr(at_);
    at_ = text_.size();
    return rest;
  }

 private:
  std::string text_;
  std::size_t at_ = 0;
};
