#pragma once
// Splitting a console line into its command name, words and the rest of the line.
#include <string>
#include <string_view>

#include "console/Console.h"

namespace gs {

struct LineWords {
    std::string name;
    ConsoleArgs args;
};

LineWords SplitLine(std::string_view line);
// The text after the first `count` words of `rest` (leading spaces dropped): the rest-of-line
// argument of commands such as `set PATH VALUE` and `aes encrypt KEY IV TEXT`.
std::string RestAfterWords(std::string_view rest, size_t count);

}  // namespace gs
