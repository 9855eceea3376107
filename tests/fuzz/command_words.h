#pragma once
#include <string>
#include <vector>

// The command line as the program's words take it: a word begins at a
// character that is neither a double quote nor a blank or tab; a double
// quote is no part of any word and takes the blanks and tabs after it, up to
// the next one, into the word last begun (into no word before the first).
// The fuzz targets hold the program's parser to this and read with it the
// folders and the log a line names.

// The words, from the first on.
std::vector<std::string> CommandWords(const std::string& line);
// Every character of the line but the quotes and the blanks and tabs outside
// quotes, in order: what the parser's list holds between its entries.
std::string CommandCharacters(const std::string& line);
