/*
 * Converts text between UTF-8, little-endian UTF-16 and the code pages 932 and 1252 through iconv,
 * and counts the UTF-16 units of UTF-8 text. ToAnsi and FromAnsi pass one character at a time to
 * Convert, so a character that cannot be converted becomes '?' and the rest still converts.
 */
#include "code_page.h"

#include <iconv.h>

#include <cerrno>
#include <map>
#include <utility>
#include <vector>

namespace fakes {

namespace {

// Any code page other than 932 is converted as CP1252.
const char* IconvName(unsigned codePage) {
  return codePage == kJapaneseCodePage ? "CP932" : "CP1252";
}

// Width of a UTF-8 sequence from its lead byte, e.g. 0xE3 gives 3; every byte from 0x80 to 0xDF
// counts as 2.
std::size_t SequenceLength(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// Opening a converter costs far more than converting a character with it,
// and the conversions go a character at a time: one converter per direction,
// kept open and put back in its initial state before each use.
class Converters {
 public:
  Converters() = default;
  Converters(const Converters&) = delete;
  Converters& operator=(const Converters&) = delete;
  ~Converters() {
    for (const auto& [direction, converter] : open_) {
      if (converter != kFailed) iconv_close(converter);
    }
  }
  iconv_t For(const char* from, const char* to) {
    // A failed iconv_open is stored as kFailed and is not tried again.
    const auto [entry, added] = open_.try_emplace({from, to}, kFailed);
    if (added) entry->second = iconv_open(to, from);
    iconv(entry->second, nullptr, nullptr, nullptr, nullptr);
    return entry->second;
  }

 private:
  static inline const iconv_t kFailed = reinterpret_cast<iconv_t>(-1);
  std::map<std::pair<std::string, std::string>, iconv_t> open_;
};

iconv_t Converter(const char* from, const char* to) {
  static Converters converters;
  return converters.For(from, to);
}

// Converts what it can; returns false when the input could not be converted whole.
bool Convert(const char* from, const char* to, const std::string& input, std::string& output) {
  const iconv_t converter = Converter(from, to);
  // Four output bytes per input byte plus four: a 2-byte input gets a 12-byte buffer.
  std::vector<char> buffer(input.size() * 4 + 4);
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  char* out = buffer.data();
  std::size_t outLeft = buffer.size();
  const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
  output.assign(buffer.data(), buffer.size() - outLeft);
  // Success needs both no error from iconv and every input byte consumed.
  return result != static_cast<std::size_t>(-1) && inLeft == 0;
}

}  // namespace

std::string ToAnsi(const std::string& utf8, unsigned codePage) {
  std::string ansi;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t width = SequenceLength(static_cast<unsigned char>(utf8[i]));
    std::string converted;
    ansi +=
        Convert("UTF-8", IconvName(codePage), utf8.substr(i, width), converted) ? converted : "?";
    i += width;
  }
  return ansi;
}

std::string FromAnsi(const std::string& bytes, unsigned codePage) {
  std::string utf8;
  for (std::size_t i = 0; i < bytes.size();) {
    // A lead byte of the Japanese code page takes the next byte with it.
    bool converted = false;
    // Tries one byte, then two: a lone lead byte fails as incomplete, so the pair is tried next.
    for (std::size_t width = 1; width <= 2 && i + width <= bytes.size() && !converted; ++width) {
      std::string character;
      converted = Convert(IconvName(codePage), "UTF-8", bytes.substr(i, width), character);
      if (converted) {
        utf8 += character;
        i += width;
      }
    }
    if (!converted) {
      // Neither width converted: one byte becomes '?' and the next byte starts over.
      utf8 += '?';
      ++i;
    }
  }
  return utf8;
}

std::string FromUtf16(const std::string& bytes) {
  std::string utf8;
  // The result of Convert is dropped: whatever converted before a failure is returned.
  Convert("UTF-16LE", "UTF-8", bytes, utf8);
  return utf8;
}

std::size_t WideLength(const std::string& utf8) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t width = SequenceLength(static_cast<unsigned char>(utf8[i]));
    // A 4-byte sequence takes two UTF-16 units, a surrogate pair.
    units += width == 4 ? 2 : 1;
    i += width;
  }
  return units;
}

std::string WidePrefix(const std::string& utf8, std::size_t count) {
  std::size_t units = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t width = SequenceLength(static_cast<unsigned char>(utf8[i]));
    const std::size_t cost = width == 4 ? 2 : 1;
    // Stops before a character that would pass count, so a surrogate pair is never split: count 1
    // before a 4-byte character gives an empty prefix.
    if (units + cost > count) break;
    units += cost;
    i += width;
  }
  return utf8.substr(0, i);
}

}  // namespace fakes
