#pragma once
#include <string>

// A box title in both languages.
struct TitlePair {
  const char* japanese;
  const char* english;
};

// The titles of the messages about each application.
inline constexpr TitlePair kWordTitle{"VELTA/Word 連携翻訳", "VELTA/Word Translation"};
inline constexpr TitlePair kExcelTitle{"VELTA/Excel 連携翻訳", "VELTA/Excel Translation"};
inline constexpr TitlePair kPowerPointTitle{"VELTA/PowerPoint 連携翻訳",
                                            "VELTA/PowerPoint Translation"};
inline constexpr TitlePair kAcrobatTitle{"VELTA/Acrobat 連携翻訳", "VELTA/Acrobat Translation"};
inline constexpr TitlePair kReaderTitle{"VELTA/Acrobat 連携翻訳(Reader)",
                                        "VELTA/Acrobat Translation(Reader)"};
inline constexpr TitlePair kPelixTitle{"VELTA/PELIX 連携翻訳", "VELTA/PELIX Translation"};

// The title in the current language.
std::string InLanguage(const TitlePair& title);
// The program's name in the current language: the default title of every box.
std::string ApplicationTitle();
