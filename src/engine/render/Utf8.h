#pragma once
// UTF-8 to code points and back. Malformed bytes decode as U+FFFD, one per bad byte, so any
// text can be laid out without a failure.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point that starts at `pos` and advances `pos` past it.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t cp);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace gs
