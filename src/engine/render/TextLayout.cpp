/*
 * Turns a spec into positioned lines of single-font segments. Classification first gives each
 * character a colour, face and script in a shared glyph buffer; paragraphs are then cut at
 * newlines, wrapped by measuring candidate ranges, and built into lines. Horizontal and vertical
 * positions come last, because alignment needs the widest line. The helpers take index ranges into
 * that buffer, so they are valid only after it has been filled for the current spec.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ColorMarkup.h"
#include "engine/render/Utf8.h"

namespace gs {
namespace {

// The font keeps its script between calls, so a run without a tag must overwrite the one left by
// the run before.
void SetScript(TTF_Font* font, Script script) {
    const char* tag = ScriptTag(script);
    TTF_SetFontScriptName(font, tag != nullptr ? tag : "Zzzz");
}

}  // namespace

TextSpec TextSpec::FromStyle(std::string text, const TextStyle& style, float pixelsPerUnit) {
    TextSpec spec;
    spec.text = std::move(text);
    // Rounding could give 0 for a tiny scale, hence the floor of one pixel.
    spec.pixelSize = std::max(1, static_cast<int>(std::lround(style.fontSize * pixelsPerUnit)));
    spec.color = style.color;
    spec.outline = std::max(0, static_cast<int>(std::lround(style.outline * pixelsPerUnit)));
    // A requested outline stays visible when scaled down: 0.3 units at scale 1 rounds to 0 and is
    // raised to 1.
    if (style.outline > 0 && spec.outline == 0) spec.outline = 1;
    spec.outlineColor = style.outlineColor;
    spec.wrapWidth = std::max(0, static_cast<int>(std::lround(style.wrapWidth * pixelsPerUnit)));
    spec.align = style.align;
    spec.bold = style.bold;
    spec.markup = style.markup;
    return spec;
}

// An empty or unmeasurable run yields width 0 with the font's height. Setting the script is a
// lasting side effect on the font, which the rasterizer relies on.
SizeI MeasureRun(TTF_Font* font, const TextSegment& segment) {
    SetScript(font, segment.script);
    int w = 0, h = 0;
    if (segment.utf8.empty() || TTF_SizeUTF8(font, segment.utf8.c_str(), &w, &h) != 0)
        return {0, TTF_FontHeight(font)};
    return {w, h};
}

std::vector<TextLayouter::Glyph> TextLayouter::Classify(const TextSpec& spec) {
    std::vector<ColoredRun> runs = spec.markup ? ParseColorMarkup(spec.text, spec.color)
                                               : std::vector<ColoredRun>{{spec.text, spec.color}};
    std::vector<Glyph> glyphs;
    for (const ColoredRun& run : runs) {
        for (char32_t cp : DecodeUtf8(run.text)) {
            if (cp == '\r') continue;
            Script script = ScriptOf(cp);
            int face = -1;
            if (!glyphs.empty() && (script == Script::Common || IsCombiningMark(cp))) {
                // Spaces, digits, punctuation and marks stay in the run they are in when they can.
                const Glyph& prev = glyphs.back();
                // Inheriting both face and script keeps "abc 12" in one segment; if the previous
                // face lacks the glyph, the character gets its own face.
                if (fonts_.HasGlyph(prev.face, spec.bold, cp)) {
                    face = prev.face;
                    script = prev.script;
                }
            }
            if (face < 0) face = fonts_.FaceFor(cp, spec.bold);
            glyphs.push_back({cp, run.color, face, script});
        }
    }
    // Leading neutral characters take the script of the first letter after them.
    auto firstStrong = std::find_if(glyphs.begin(), glyphs.end(),
                                    [](const Glyph& g) { return g.script != Script::Common; });
    // Only the script changes here, not the face. A text of neutral characters alone stays Common.
    if (firstStrong != glyphs.end()) {
        for (auto it = glyphs.begin(); it != firstStrong; ++it) it->script = firstStrong->script;
    }
    return glyphs;
}

TextLayout TextLayouter::Layout(const TextSpec& spec) {
    glyphs_ = Classify(spec);
    TextLayout layout;
    std::size_t begin = 0;
    // The extra step at i == size closes the last paragraph. An empty text therefore gives one
    // empty line, and "a\n" gives two.
    for (std::size_t i = 0; i <= glyphs_.size(); ++i) {
        if (i == glyphs_.size() || glyphs_[i].cp == '\n') {
            LayoutParagraph(spec, begin, i, layout);
            begin = i + 1;
        }
    }
    int contentWidth = 0;
    for (const TextLine& line : layout.lines) contentWidth = std::max(contentWidth, line.width);
    const float alignShare = spec.align == TextAlign::Left     ? 0.0f
                             : spec.align == TextAlign::Center ? 0.5f
                                                               : 1.0f;
    // With outline 2 and centred lines of 100 and 60 pixels, the second starts at 2 + 40 * 0.5 =
    // 22 and the block is 104 wide.
    int top = spec.outline;
    for (TextLine& line : layout.lines) {
        line.x = spec.outline + static_cast<int>(std::lround(
                                    static_cast<float>(contentWidth - line.width) * alignShare));
        line.top = top;
        top += line.height;
    }
    layout.width = contentWidth + 2 * spec.outline;
    layout.height = top + spec.outline;
    return layout;
}

// Appends at least one line, even for an empty paragraph, so blank lines keep their height.
void TextLayouter::LayoutParagraph(const TextSpec& spec, std::size_t begin, std::size_t end,
                                   TextLayout& out) {
    if (spec.wrapWidth <= 0 || begin == end) {
        out.lines.push_back(MakeLine(spec, begin, end));
        return;
    }
    std::size_t start = begin;
    while (start < end) {
        // The returned stop is greater than start, which is what ends this loop. Spaces around the
        // break are dropped from both lines.
        std::size_t stop = FindLineEnd(spec, start, end);
        out.lines.push_back(MakeLine(spec, start, TrimSpaces(start, stop)));
        start = stop;
        while (start < end && IsBreakingSpace(glyphs_[start].cp)) ++start;
    }
}

// Needs 1 <= i < size. In "a  b" only the index of b qualifies, so a line never breaks in the
// middle of a row of spaces.
bool TextLayouter::IsBreakOpportunity(std::size_t i) const {
    const char32_t before = glyphs_[i - 1].cp, after = glyphs_[i].cp;
    if (IsBreakingSpace(after)) return false;
    if (IsBreakingSpace(before)) return true;
    return (IsIdeographic(before) || IsIdeographic(after)) && IsClusterBoundary(before, after);
}

std::size_t TextLayouter::TrimSpaces(std::size_t begin, std::size_t end) const {
    while (end > begin && IsBreakingSpace(glyphs_[end - 1].cp)) --end;
    return end;
}

// The end of the line that starts at `begin`: the last break opportunity whose text fits.
std::size_t TextLayouter::FindLineEnd(const TextSpec& spec, std::size_t begin, std::size_t end) {
    // Zero can mean "none found" because a real candidate is at least begin + 1.
    std::size_t best = 0;
    for (std::size_t i = begin + 1; i <= end; ++i) {
        if (i < end && !IsBreakOpportunity(i)) continue;
        // Trailing spaces are left out of the measure, so they cannot push a fitting word to the
        // next line.
        if (Width(spec, begin, TrimSpaces(begin, i)) > spec.wrapWidth) break;
        best = i;
    }
    return best != 0 ? best : BreakInsideWord(spec, begin, end);
}

// The first word does not fit: break it at the last cluster boundary that fits (at least one
// whole cluster goes on the line, so the layout always advances).
std::size_t TextLayouter::BreakInsideWord(const TextSpec& spec, std::size_t begin,
                                          std::size_t end) {
    // The first cluster is accepted without measuring it, even when it is wider than the line;
    // otherwise the caller would never advance.
    std::size_t best = begin + 1;
    while (best < end && !IsClusterBoundary(glyphs_[best - 1].cp, glyphs_[best].cp)) ++best;
    for (std::size_t i = best + 1; i <= end; ++i) {
        if (i < end && !IsClusterBoundary(glyphs_[i - 1].cp, glyphs_[i].cp)) continue;
        if (Width(spec, begin, i) > spec.wrapWidth) break;
        best = i;
    }
    return best;
}

// Joins neighbours that share face, script and colour, then measures each joined run as a whole. A
// colour change inside a word therefore starts a new segment.
std::vector<TextSegment> TextLayouter::Segments(const TextSpec& spec, std::size_t begin,
                                                std::size_t end) {
    std::vector<TextSegment> segments;
    for (std::size_t i = begin; i < end; ++i) {
        const Glyph& g = glyphs_[i];
        if (segments.empty() || segments.back().face != g.face ||
            segments.back().script != g.script || !(segments.back().color == g.color)) {
            segments.push_back({{}, g.face, g.script, g.color, 0, 0});
        }
        AppendUtf8(segments.back().utf8, g.cp);
    }
    int x = 0;
    for (TextSegment& s : segments) {
        s.x = x;
        s.width = MeasureRun(fonts_.Font(s.face, spec.bold, spec.pixelSize), s).w;
        x += s.width;
    }
    return segments;
}

// Measures joined runs instead of adding up single characters, so the wrapping decision uses the
// same widths as the finished line.
int TextLayouter::Width(const TextSpec& spec, std::size_t begin, std::size_t end) {
    int width = 0;
    for (const TextSegment& s : Segments(spec, begin, end)) width += s.width;
    return width;
}

// Faces on one line share a baseline set by the largest ascent. Ascents 20 and 18, descents 5 and
// 8, and skips 24 and 26 give baseline 20 and height max(26, 28) = 28.
TextLine TextLayouter::MakeLine(const TextSpec& spec, std::size_t begin, std::size_t end) {
    TextLine line;
    line.segments = Segments(spec, begin, end);
    int ascent = 0, descent = 0, skip = 0;
    auto measureFace = [&](int face) {
        TTF_Font* font = fonts_.Font(face, spec.bold, spec.pixelSize);
        ascent = std::max(ascent, TTF_FontAscent(font));
        // SDL_ttf reports the descent as a negative number below the baseline.
        descent = std::max(descent, -TTF_FontDescent(font));
        skip = std::max(skip, TTF_FontLineSkip(font));
    };
    // A line without segments borrows the metrics of face 0.
    if (line.segments.empty()) measureFace(0);
    for (const TextSegment& s : line.segments) {
        measureFace(s.face);
        line.width = s.x + s.width;
    }
    line.baseline = ascent;
    line.height = std::max(skip, ascent + descent);
    return line;
}

}  // namespace gs
