/*
 * Lays out text with the game's real fonts and checks the resulting lines and segments without
 * drawing them. A text is split into segments of one face, script and colour, and these are
 * wrapped into lines and aligned within the block. Exact widths depend on the fonts, so most tests
 * check relations, such as a line fitting the wrap width, instead of fixed pixel counts. The font
 * settings are tested last, on files that must be refused.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "RenderTestSupport.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextScript.h"
#include "engine/render/Utf8.h"

namespace gs {
namespace {

class TextLayoutTest : public ::testing::Test {
  protected:
    // The layouter works with the font set it is given here, so fonts_ has to be declared first:
    // it is then built before the layouter and destroyed after it.
    TextLayoutTest() : fonts_(test::OpenGameFonts()), layouter_(*fonts_) {}

    // A wrap width of 0 means that lines end only at newlines.
    TextLayout Lay(const std::string& text, int wrap = 0, TextAlign align = TextAlign::Left,
                   int outline = 0) {
        TextSpec spec;
        spec.text = text;
        spec.pixelSize = 24;
        spec.wrapWidth = wrap;
        spec.align = align;
        spec.outline = outline;
        return layouter_.Layout(spec);
    }
    // Joins the segments and decodes them, so that tests can look at the first and last character
    // of a line instead of single UTF-8 bytes.
    static std::u32string LineText(const TextLine& line) {
        std::string utf8;
        for (const TextSegment& s : line.segments) utf8 += s.utf8;
        return DecodeUtf8(utf8);
    }

    std::unique_ptr<FontSet> fonts_;
    TextLayouter layouter_;
};

TEST_F(TextLayoutTest, EveryLanguageFindsAFaceThatHasItsLetters) {
    // One greeting per language of the game, and a fixed Chinese text.
    const char* texts[] = {"안녕하세요", "Hello",   "สวัสดีครับ",   "Привет", "Größe",
                           "¿Dónde?",    "Selamat", "Très bien", "Não",    "时间限制"};
    for (const char* text : texts) {
        for (char32_t cp : DecodeUtf8(text)) {
            const int face = fonts_->FaceFor(cp, false);
            // The chosen face is asked for the glyph as well, so a fallback face that lacks the
            // letter does not pass.
            EXPECT_TRUE(fonts_->HasGlyph(face, false, cp))
                << text << " U+" << std::hex << static_cast<uint32_t>(cp);
        }
    }
    EXPECT_TRUE(fonts_->Missing().empty());
}

TEST_F(TextLayoutTest, MixedScriptsSplitIntoRunsOfOneFaceAndScript) {
    TextLayout layout = Lay("Lv.5 영웅 ไทย 100");
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& segments = layout.lines[0].segments;
    ASSERT_EQ(segments.size(), 4u);
    EXPECT_EQ(segments[0].utf8, "Lv.5 ");
    EXPECT_EQ(segments[0].script, Script::Latin);
    EXPECT_EQ(segments[1].utf8, "영웅 ");  // the space stays with the Korean run
    EXPECT_EQ(segments[1].script, Script::Hangul);
    EXPECT_EQ(segments[2].utf8, "ไทย ");
    EXPECT_EQ(segments[2].script, Script::Thai);
    EXPECT_EQ(segments[3].utf8, "100");  // the Thai face has no Latin digits
    EXPECT_EQ(segments[3].face, segments[0].face);
    EXPECT_NE(segments[0].face, segments[1].face);
    EXPECT_NE(segments[1].face, segments[2].face);
    // Segment positions count from the start of the line without gaps, so the end of the last
    // segment is the width of the line.
    EXPECT_EQ(segments[1].x, segments[0].width);
    EXPECT_EQ(layout.lines[0].width, segments[3].x + segments[3].width);
}

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidth) {
    const int wrap = 200;
    TextLayout layout = Lay("Seal twenty floors at once for gold and start higher", wrap);
    // The text contains no newline, so three or more lines can only come from wrapping.
    ASSERT_GE(layout.lines.size(), 3u);
    for (const TextLine& line : layout.lines) {
        EXPECT_LE(line.width, wrap);
        const std::u32string text = LineText(line);
        // Calling front or back on an empty string is undefined, so an empty line has to end the
        // test here.
        ASSERT_FALSE(text.empty());
        // The space at which a line breaks belongs to neither line. If it were kept, it would
        // count towards the width and shift aligned text.
        EXPECT_NE(text.front(), U' ');
        EXPECT_NE(text.back(), U' ');
    }
    EXPECT_EQ(LineText(layout.lines[0]).substr(0, 4), U"Seal");
}

TEST_F(TextLayoutTest, ThaiWithoutSpacesBreaksBetweenClustersOnly) {
    const int wrap = 120;
    // "Seal floors to start the battle higher": one long Thai run.
    TextLayout layout = Lay("ผนึกชั้นเพื่อเริ่มการต่อสู้ที่ชั้นสูงขึ้น", wrap);
    ASSERT_GE(layout.lines.size(), 2u);
    std::u32string joined;
    for (const TextLine& line : layout.lines) {
        EXPECT_LE(line.width, wrap);
        const std::u32string text = LineText(line);
        ASSERT_FALSE(text.empty());
        // A combining mark is drawn on the letter before it, and a leading vowel is written before
        // its consonant. A break at either place would tear one readable unit apart.
        EXPECT_FALSE(IsCombiningMark(text.front())) << "a line starts with a mark";
        EXPECT_FALSE(IsLeadingVowel(text.back())) << "a line ends with a leading vowel";
        joined += text;
    }
    // There are no spaces to drop in this text, so the joined lines must give back exactly what
    // went in, with no character lost or doubled.
    EXPECT_EQ(EncodeUtf8(joined), "ผนึกชั้นเพื่อเริ่มการต่อสู้ที่ชั้นสูงขึ้น");
}

TEST_F(TextLayoutTest, ChineseBreaksBetweenIdeographsAndLongWordsStillAdvance) {
    TextLayout chinese = Lay("时间限制时间限制时间限制", 60);
    // Of twelve ideographs about 24 pixels wide, two fit into 60 pixels, which makes about six
    // lines. The bound of four leaves room for differences between faces.
    EXPECT_GE(chinese.lines.size(), 4u);
    for (const TextLine& line : chinese.lines) EXPECT_LE(line.width, 60);

    // When not even one letter fits, the line takes it anyway. Without that rule the wrapping
    // would never get past the first letter.
    TextLayout narrow = Lay("Unbreakable", 5);  // narrower than any letter: one letter a line
    EXPECT_EQ(narrow.lines.size(), 11u);
}

TEST_F(TextLayoutTest, NewlinesAlignmentAndOutlineShapeTheBlock) {
    TextLayout left = Lay("wide line here\nx", 0, TextAlign::Left);
    ASSERT_EQ(left.lines.size(), 2u);
    EXPECT_EQ(left.lines[1].x, 0);
    EXPECT_EQ(left.lines[1].top, left.lines[0].height);
    EXPECT_EQ(left.width, left.lines[0].width);

    TextLayout right = Lay("wide line here\nx", 0, TextAlign::Right);
    EXPECT_EQ(right.lines[1].x + right.lines[1].width, right.width);
    TextLayout centre = Lay("wide line here\nx", 0, TextAlign::Center);
    // Halving an odd remainder loses half a pixel, hence the tolerance of 1.
    EXPECT_NEAR(centre.lines[1].x, (centre.width - centre.lines[1].width) / 2, 1);

    TextLayout outlined = Lay("wide line here\nx", 0, TextAlign::Left, 2);
    // An outline of 2 adds 2 pixels on each side, 4 in all, and moves the text 2 pixels in from
    // the left edge.
    EXPECT_EQ(outlined.width, left.width + 4);
    EXPECT_EQ(outlined.height, left.height + 4);
    EXPECT_EQ(outlined.lines[0].x, 2);

    TextLayout empty = Lay("");
    // Empty text still gives one line that has a height but no width.
    ASSERT_EQ(empty.lines.size(), 1u);
    EXPECT_EQ(empty.width, 0);
    EXPECT_GT(empty.height, 0);
}

TEST_F(TextLayoutTest, MarkupColoursTheRunsAndIsNotDrawn) {
    TextLayout layout = Lay("Gold [ffbb00]500[-]");
    const auto& segments = layout.lines.at(0).segments;
    // Both parts use Latin characters, so here it is the colour that starts a new segment. The
    // tags select it and leave no characters behind: bb is 187, and [-] ends the colour.
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[1].utf8, "500");
    EXPECT_EQ(segments[1].color, (Rgba{255, 187, 0, 255}));
}

// Each step writes the file anew, since opening the stream discards the old content. The three
// cases are a font that is in none of the search folders, settings that list no font, and text
// that is not valid TOML. The first message must name the folder searched, and the last the file
// and line.
TEST(FontSettings, FailsClearlyWhenNoFontCanBeFound) {
    auto dir = test::TempFolder("nofonts");
    const std::string file = (dir / "fonts.toml").string();
    std::ofstream(file) << "search_dirs = [\"nowhere\"]\n[[regular]]\nfile = \"NoSuchFont.ttf\"\n";
    try {
        FontSet fonts(FontSettings::Load(file));
        // FAIL returns from the test and does not throw, so the handler below does not catch it.
        FAIL() << "a font set without fonts was made";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("nowhere"), std::string::npos) << e.what();
    }
    std::ofstream(file) << "search_dirs = [\"fonts\"]\n";
    EXPECT_THROW(FontSettings::Load(file), std::runtime_error);
    std::ofstream(file) << "search_dirs = [\n";
    try {
        FontSettings::Load(file);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("fonts.toml: line"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace gs
