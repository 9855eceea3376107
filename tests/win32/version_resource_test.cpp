// The version resource of the built linkprep.exe, read back as Explorer's
// properties and an inventory's detection rule read it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/global_settings.h"
#include "core/program_version.h"
#include "core/titles.h"
#include "platform/win32/resource_ids.h"
#include "platform/win32/win32.h"
#include "test_support.h"

namespace {

using win32_tests::HostPath;

class VersionResourceTest : public testing::Test {
 protected:
  void SetUp() override {
    // HostPath is applied to LINKPREP_PROGRAM before the path is converted to UTF-16, because the
    // Win32 version calls take wide strings.
    const std::wstring program = win32::ToUtf16(HostPath(LINKPREP_PROGRAM));
    DWORD unused = 0;
    // GetFileVersionInfoSizeW returns 0 when the file has no version resource or cannot be read.
    // Its second argument is only an output that the API fills and that nothing here reads.
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &unused);
    // An ASSERT failure in SetUp stops the test before any query, so a missing resource is never
    // read as an empty buffer.
    ASSERT_GT(size, 0u) << "no version resource";
    data_.resize(size);
    // The whole block is copied into data_, which every later VerQueryValueW call reads.
    ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, data_.data()));
  }
  // GlobalSettings is process-wide and the language test sets Lang, so it is reset here to keep
  // later tests from running in Japanese.
  void TearDown() override { GlobalSettings = {}; }

  // The string named in the block of a language and code page; nullopt when absent.
  std::optional<std::string> Text(const std::wstring& block, const std::wstring& name) {
    void* value = nullptr;
    UINT length = 0;
    // A block name is four hex digits of language followed by four of code page. For example,
    // 040904b0 is 0x409 with code page 0x04b0, which is 1200.
    const std::wstring path = L"\\StringFileInfo\\" + block + L"\\" + name;
    // A failed query and a null value both give nullopt, so callers can tell an absent entry from
    // an empty one.
    if (!VerQueryValueW(data_.data(), path.c_str(), &value, &length) || !value) {
      return std::nullopt;
    }
    const auto* text = static_cast<const wchar_t*>(value);
    // length counts UTF-16 units including the terminating null, so one is dropped: "linkprep"
    // comes back as 9 and is read as 8 characters. A length of 0 gives an empty string instead of
    // underflowing.
    return win32::ToUtf8(std::wstring_view(text, length > 0 ? length - 1 : 0));
  }

  // VerQueryValueW returns pointers into this buffer, so each value must be used while the buffer
  // is alive.
  std::vector<BYTE> data_;
};

TEST_F(VersionResourceTest, NumbersAreTheProgramsVersionForFileAndProduct) {
  void* value = nullptr;
  UINT length = 0;
  // The root path "\\" returns the fixed binary part, not any string.
  ASSERT_TRUE(VerQueryValueW(data_.data(), L"\\", &value, &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  // This is the documented signature of VS_FIXEDFILEINFO; any other value means the block is not
  // one.
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  // Each DWORD holds two 16-bit parts, high word first. For example, MS 0x000D0000 and LS
  // 0x00000001 read as 13.0.0.1.
  const auto text = [](DWORD high, DWORD low) {
    return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." +
           std::to_string(HIWORD(low)) + "." + std::to_string(LOWORD(low));
  };
  EXPECT_EQ(text(fixed->dwFileVersionMS, fixed->dwFileVersionLS), kProgramVersion);
  EXPECT_EQ(text(fixed->dwProductVersionMS, fixed->dwProductVersionLS), kProgramVersion);
  // The major and minor parts are also checked on their own, so a kProgramVersion that changed
  // together with the resource still fails unless it stays 13.0.
  EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), 13u);
  EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), 0u);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
  // Only flags the mask declares valid are counted; a set bit outside the mask passes.
  EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u) << "no debug or pre-release flag";
}

TEST_F(VersionResourceTest, TranslationsAreEnglishAndJapaneseInUnicode) {
  void* value = nullptr;
  UINT length = 0;
  // Translation holds WORD pairs, language first and then code page, one pair per string block.
  ASSERT_TRUE(VerQueryValueW(data_.data(), L"\\VarFileInfo\\Translation", &value, &length));
  const auto* pairs = static_cast<const WORD*>(value);
  // Exactly two pairs are allowed, so a third language fails here before the contents are
  // compared.
  ASSERT_EQ(length, 4 * sizeof(WORD));
  // These are US English and Japanese, each in code page 1200 (UTF-16), matching the blocks
  // 040904b0 and 041104b0.
  EXPECT_EQ(std::vector<WORD>(pairs, pairs + 4), (std::vector<WORD>{0x409, 1200, 0x411, 1200}));
}

// Each block names the program in its language: the description is the
// dialog's title as the program shows it in that language.
TEST_F(VersionResourceTest, EachLanguageBlockNamesTheProgramAndItsMaker) {
  struct Block {
    const wchar_t* name;
    const char* lang;
  };
  for (const Block& block : {Block{L"040904b0", ""}, Block{L"041104b0", "JPN"}}) {
    SCOPED_TRACE(win32::ToUtf8(block.name));
    // Lang is set before each comparison so that ApplicationTitle gives the title for that block's
    // language.
    GlobalSettings.Lang = block.lang;
    // A missing entry yields nullopt, which never equals a string, so it fails instead of passing
    // as empty.
    EXPECT_EQ(Text(block.name, L"FileDescription"), ApplicationTitle());
    EXPECT_EQ(Text(block.name, L"FileVersion"), std::string(kProgramVersion));
    EXPECT_EQ(Text(block.name, L"ProductVersion"), std::string(kProgramVersion));
    EXPECT_EQ(Text(block.name, L"ProductName"), "VELTA");
    EXPECT_EQ(Text(block.name, L"CompanyName"), "Meridon");
    EXPECT_EQ(Text(block.name, L"OriginalFilename"), "linkprep.exe");
    EXPECT_EQ(Text(block.name, L"InternalName"), "linkprep");
    EXPECT_EQ(Text(block.name, L"LegalCopyright"), "Copyright (C) Meridon. All rights reserved.");
  }
  // A literal check as well, so an error shared by the resource and ApplicationTitle still fails.
  EXPECT_EQ(Text(L"041104b0", L"FileDescription"), "連携翻訳のｾｯﾄｱｯﾌﾟ");
}

// The icon Explorer shows for the file: the program's own, at every size
// Windows asks for, the largest PNG-compressed.
TEST(ProgramIconTest, TheFileCarriesItsIconAtEverySizeTheLargestAsPng) {
  const std::wstring program = win32::ToUtf16(HostPath(LINKPREP_PROGRAM));
  // These flags map only the resources and run none of the program's code.
  const win32::UniqueModule file(LoadLibraryExW(
      program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
  ASSERT_TRUE(file);
  const auto bytes = [&](LPCWSTR name, LPCWSTR type) -> std::string {
    const HRSRC found = FindResourceW(file.Get(), name, type);
    // A missing resource gives an empty string, which the checks below catch.
    if (!found) return "";
    const HGLOBAL loaded = LoadResource(file.Get(), found);
    return std::string(static_cast<const char*>(LockResource(loaded)),
                       SizeofResource(file.Get(), found));
  };
  // Group-icon data is a 6-byte header followed by one 14-byte entry per image.
  const std::string group = bytes(MAKEINTRESOURCEW(IDI_LINKPREP), RT_GROUP_ICON);
  ASSERT_GE(group.size(), 6u);
  // Reads a little-endian 16-bit value: the bytes 0x08, 0x00 give 8.
  const auto word = [&](std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(group[at]) |
                                 static_cast<unsigned char>(group[at + 1]) << 8);
  };
  const unsigned count = word(4);
  // For eight images the group is 6 + 14 × 8 = 118 bytes; any other size means extra or missing
  // entries.
  ASSERT_EQ(group.size(), 6u + 14u * count);
  std::vector<int> sizes;
  for (unsigned i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 14 * i;
    // Entry byte 0 is the width, where 0 stands for 256.
    const int side = static_cast<unsigned char>(group[entry]);
    sizes.push_back(side == 0 ? 256 : side);
    // Entry offset 6 holds the bit count, and offset 12 holds the RT_ICON id of the image.
    EXPECT_EQ(word(entry + 6), 32u) << "bits per pixel";
    const std::string image = bytes(MAKEINTRESOURCEW(word(entry + 12)), RT_ICON);
    ASSERT_FALSE(image.empty());
    // This is the eight-byte PNG file signature.
    const bool png = image.starts_with("\x89PNG\r\n\x1a\n");
    // Only the 256-pixel image may be PNG, so a PNG at 48 pixels fails just as a bitmap at 256
    // does.
    EXPECT_EQ(png, side == 0) << sizes.back() << " pixels";
  }
  // The sizes are compared in the order the group lists them.
  EXPECT_EQ(sizes, (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 256}));
}

}  // namespace
