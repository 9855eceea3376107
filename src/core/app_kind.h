#pragma once

// The application kinds, numbered in the order every per-application loop follows.
enum class AppKind { Word = 1, Excel, PowerPoint, Acrobat, Reader, Pelix };
