/*
 * Turns marked-up text into runs of one colour each. ParseColorMarkup walks from bracket to
 * bracket, asks ReadTag whether a tag starts there, and closes the current run with AppendRun at
 * each tag. A stack holds the colours in force, with the base colour at the bottom.
 * StripColorMarkup runs the same parser and joins the texts, so both agree on what counts as a
 * tag.
 */
#include "engine/render/ColorMarkup.h"

#include <optional>

namespace gs {
namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Needs at least two characters, which ParseHexColor ensures by checking the length first. "ff"
// gives 15 * 16 + 15 = 255.
std::optional<uint8_t> HexByte(std::string_view two) {
    auto hi = HexDigit(two[0]);
    auto lo = HexDigit(two[1]);
    if (!hi || !lo) return std::nullopt;
    return static_cast<uint8_t>(*hi * 16 + *lo);
}

// "rrggbb" or "rrggbbaa" → colour.
std::optional<Rgba> ParseHexColor(std::string_view body) {
    if (body.size() != 6 && body.size() != 8) return std::nullopt;
    Rgba c;
    uint8_t* channels[] = {&c.r, &c.g, &c.b, &c.a};
    // Six digits end the loop after three channels, so alpha keeps the default of Rgba.
    for (std::size_t i = 0; i * 2 < body.size(); ++i) {
        auto byte = HexByte(body.substr(i * 2, 2));
        if (!byte) return std::nullopt;
        *channels[i] = *byte;
    }
    return c;
}

enum class TagKind { None, Push, Pop };

struct Tag {
    TagKind kind = TagKind::None;
    Rgba color;
    std::size_t length = 0;
};

// The tag starting at `pos` (which holds '['), or kind None when the bracket is plain text.
Tag ReadTag(std::string_view text, std::size_t pos) {
    std::size_t close = text.find(']', pos + 1);
    if (close == std::string_view::npos) return {};
    std::string_view body = text.substr(pos + 1, close - pos - 1);
    std::size_t length = close - pos + 1;
    if (body == "-") return {TagKind::Pop, {}, length};
    if (auto color = ParseHexColor(body)) return {TagKind::Push, *color, length};
    return {};
}

void AppendRun(std::vector<ColoredRun>& runs, std::string_view text, Rgba color) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text.append(text);
        return;
    }
    runs.push_back({std::string(text), color});
}

}  // namespace

std::vector<ColoredRun> ParseColorMarkup(std::string_view text, Rgba baseColor) {
    std::vector<ColoredRun> runs;
    std::vector<Rgba> stack{baseColor};
    std::size_t runStart = 0;
    std::size_t pos = 0;
    while ((pos = text.find('[', pos)) != std::string_view::npos) {
        Tag tag = ReadTag(text, pos);
        if (tag.kind == TagKind::None) {
            // Steps over this bracket only, and runStart stays put so the bracket remains in the
            // run. In "[[ffbb00]x" the first bracket is plain text and the second still opens a
            // tag.
            ++pos;
            continue;
        }
        AppendRun(runs, text.substr(runStart, pos - runStart), stack.back());
        if (tag.kind == TagKind::Push) {
            // Multiplied by the base colour, not by the top of the stack, so nested colours do not
            // darken each other.
            stack.push_back(tag.color * baseColor);
        } else if (stack.size() > 1) {
            // The base colour is never popped, which keeps stack.back() valid.
            stack.pop_back();
        }
        pos += tag.length;
        runStart = pos;
    }
    AppendRun(runs, text.substr(runStart), stack.back());
    return runs;
}

std::string StripColorMarkup(std::string_view text) {
    std::string out;
    for (const ColoredRun& run : ParseColorMarkup(text)) out += run.text;
    return out;
}

}  // namespace gs
