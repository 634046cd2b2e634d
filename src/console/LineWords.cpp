/*
 * Cuts a console line at spaces and tabs in two ways at once: into separate words, and into a tail
 * whose inner spacing is kept for commands that take free text. SplitLine fills both, and
 * RestAfterWords later skips the leading words of that tail.
 */
#include "console/LineWords.h"

namespace gs {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view SkipSpaces(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    return text.substr(i);
}

// Removes the first word of `text` (which starts at a non-space) and the spaces after it.
std::string_view DropWord(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && !IsSpace(text[i])) ++i;
    return SkipSpaces(text.substr(i));
}

}  // namespace

LineWords SplitLine(std::string_view line) {
    LineWords result;
    std::string_view text = SkipSpaces(line);
    bool first = true;
    while (!text.empty()) {
        size_t end = 0;
        while (end < text.size() && !IsSpace(text[end])) ++end;
        std::string word(text.substr(0, end));
        if (first) {
            result.name = std::move(word);
            // For "set p  a b" the name is "set", rest is "p  a b" and the words are p, a and b.
            result.args.rest = std::string(SkipSpaces(text.substr(end)));
            first = false;
        } else {
            result.args.words.push_back(std::move(word));
        }
        text = SkipSpaces(text.substr(end));
    }
    return result;
}

std::string RestAfterWords(std::string_view rest, size_t count) {
    std::string_view text = SkipSpaces(rest);
    // Asking for more words than there are ends early with an empty string.
    for (size_t i = 0; i < count && !text.empty(); ++i) text = DropWord(text);
    return std::string(text);
}

}  // namespace gs
