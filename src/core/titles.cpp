/*
 * Gives title pairs and the program's name as text in the current language, through Txt with the
 * Japanese form first.
 */
#include "core/titles.h"

#include "core/global_settings.h"

std::string InLanguage(const TitlePair& title) { return Txt(title.japanese, title.english); }

std::string ApplicationTitle() { return Txt("連携翻訳のｾｯﾄｱｯﾌﾟ", "Setup Application Translation"); }
