#include "core/titles.h"

#include "core/global_settings.h"

std::string ApplicationTitle() {
  return Txt("連携翻訳のｾｯﾄｱｯﾌﾟ", "Setup Application Translation");
}

std::string AppTitle(AppKind kind) {
  switch (kind) {
    case AppKind::Word:
      return Txt("VELTA/Word 連携翻訳", "VELTA/Word Translation");
    case AppKind::Excel:
      return Txt("VELTA/Excel 連携翻訳", "VELTA/Excel Translation");
    case AppKind::PowerPoint:
      return Txt("VELTA/PowerPoint 連携翻訳", "VELTA/PowerPoint Translation");
    case AppKind::Acrobat:
      return Txt("VELTA/Acrobat 連携翻訳", "VELTA/Acrobat Translation");
    case AppKind::Reader:
      return Txt("VELTA/Acrobat 連携翻訳(Reader)", "VELTA/Acrobat Translation(Reader)");
    case AppKind::Pelix:
      return Txt("VELTA/PELIX 連携翻訳", "VELTA/PELIX Translation");
  }
  return "";
}
