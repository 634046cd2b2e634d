#pragma once
// Sets a text in pixels: colour mark-up read, each character given to the first font face that
// has it, lines wrapped to a width (at spaces, around ideographs, and inside a word only when it
// is longer than the line, never inside a character cluster) and aligned.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/FontSet.h"
#include "engine/render/Geometry.h"
#include "engine/render/TextScript.h"
#include "engine/render/TextStyle.h"

namespace gs {

// A text and its style in output pixels: what a rendered text is keyed by.
struct TextSpec {
    std::string text;
    int pixelSize = 24;
    Rgba color = Rgba::White();
    int outline = 0;
    Rgba outlineColor = Rgba::Black();
    int wrapWidth = 0;  // 0 = no wrapping
    TextAlign align = TextAlign::Left;
    bool bold = false;
    bool markup = true;
    friend bool operator==(const TextSpec&, const TextSpec&) = default;

    // The style scaled from view units to output pixels.
    static TextSpec FromStyle(std::string text, const TextStyle& style, float pixelsPerUnit);
};

struct TextSegment {
    std::string utf8;
    int face = 0;
    Script script = Script::Common;
    Rgba color;
    int x = 0;  // from the start of the line
    int width = 0;
};

struct TextLine {
    std::vector<TextSegment> segments;
    int x = 0;         // left edge in the block (alignment and outline included)
    int top = 0;       // from the top of the block
    int baseline = 0;  // from the top of the line
    int width = 0;
    int height = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    int width = 0;  // the block, outline included
    int height = 0;
};

class TextLayouter {
  public:
    explicit TextLayouter(FontSet& fonts) : fonts_(fonts) {}
    TextLayout Layout(const TextSpec& spec);

  private:
    struct Glyph {
        char32_t cp;
        Rgba color;
        int face;
        Script script;
    };
    std::vector<Glyph> Classify(const TextSpec& spec);
    void LayoutParagraph(const TextSpec& spec, std::size_t begin, std::size_t end, TextLayout& out);
    std::size_t FindLineEnd(const TextSpec& spec, std::size_t begin, std::size_t end);
    std::size_t BreakInsideWord(const TextSpec& spec, std::size_t begin, std::size_t end);
    bool IsBreakOpportunity(std::size_t i) const;
    std::size_t TrimSpaces(std::size_t begin, std::size_t end) const;
    std::vector<TextSegment> Segments(const TextSpec& spec, std::size_t begin, std::size_t end);
    int Width(const TextSpec& spec, std::size_t begin, std::size_t end);
    TextLine MakeLine(const TextSpec& spec, std::size_t begin, std::size_t end);

    FontSet& fonts_;
    std::vector<Glyph> glyphs_;
};

// Width and height of one run in a font, with the run's script set for shaping.
SizeI MeasureRun(TTF_Font* font, const TextSegment& segment);

}  // namespace gs
