#pragma once
#include <string>

// The program's name in the current language: the default title of every box.
std::string ApplicationTitle();

// The application kinds, in the order every per-application loop follows.
enum class AppKind { Word = 1, Excel, PowerPoint, Acrobat, Reader, Pelix };

// The title of messages about one application, in the current language.
std::string AppTitle(AppKind kind);
