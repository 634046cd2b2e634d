/*
 * Checks how label text is read: colour tags become runs of text with a colour each, or are
 * stripped, and UTF-8 becomes code points and back. The markup cases are a table run through one
 * parameterised test, where each text is paired with the runs it must give. Malformed input is
 * never an error in these cases: unknown tags stay as text and bad bytes become replacement
 * characters.
 */
#include <gtest/gtest.h>

#include "engine/render/ColorMarkup.h"
#include "engine/render/Utf8.h"

namespace gs {
namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kGold{255, 187, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};

struct MarkupCase {
    const char* text;
    std::vector<ColoredRun> runs;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the case; without it the
// struct would be printed as raw bytes.
void PrintTo(const MarkupCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ColorMarkupCases : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(ColorMarkupCases, SplitsIntoColouredRuns) {
    EXPECT_EQ(ParseColorMarkup(GetParam().text), GetParam().runs) << GetParam().text;
}

// Tags nest: a closing [-] returns to the colour before, so c is red again and d is white. A
// surplus [-] does nothing, eight digits add an alpha (80 is 128), empty runs vanish, and
// neighbours of one colour join into one run.
INSTANTIATE_TEST_SUITE_P(
    Texts, ColorMarkupCases,
    ::testing::Values(MarkupCase{"plain", {{"plain", kWhite}}}, MarkupCase{"", {}},
                      MarkupCase{"Get [ffbb00]500[-] gold",
                                 {{"Get ", kWhite}, {"500", kGold}, {" gold", kWhite}}},
                      MarkupCase{"[FFBB00]upper[-]", {{"upper", kGold}}},
                      MarkupCase{"[ff0000]a[ffbb00]b[-]c[-]d",
                                 {{"a", kRed}, {"b", kGold}, {"c", kRed}, {"d", kWhite}}},
                      MarkupCase{"[ff0000]unclosed", {{"unclosed", kRed}}},
                      MarkupCase{"[-]extra pop[-]", {{"extra pop", kWhite}}},
                      MarkupCase{"[ff000080]half", {{"half", Rgba{255, 0, 0, 128}}}},
                      MarkupCase{"[b]bold[/b] [1.5x] [ff00] [ff00zz] [",
                                 {{"[b]bold[/b] [1.5x] [ff00] [ff00zz] [", kWhite}}},
                      MarkupCase{"[x[ff0000]y[-]", {{"[x", kWhite}, {"y", kRed}}},
                      MarkupCase{"[ff0000][-]gone", {{"gone", kWhite}}},
                      MarkupCase{"[ffffff]same[-] colour", {{"same colour", kWhite}}}));

TEST(ColorMarkup, MarkedColoursAreMultipliedByTheLabelColour) {
    const Rgba grey{128, 128, 128, 255};
    auto runs = ParseColorMarkup("a[ff0000]b[-]", grey);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, grey);
    // Each channel is scaled by the label's: red 255 * 128 / 255 gives 128, and zeros stay zero.
    EXPECT_EQ(runs[1].color, (Rgba{128, 0, 0, 255}));
}

TEST(ColorMarkup, StripLeavesWhatThePlayerReads) {
    EXPECT_EQ(StripColorMarkup("[ffbb00]40[-] > [ff0000]60[-] [b]"), "40 > 60 [b]");
}

TEST(Utf8, RoundTripsAndReplacesBadBytes) {
    const std::string text = "Aé한ไทย𝄞";
    // The text has sequences of one, two, three and four bytes.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    EXPECT_EQ(DecodeUtf8("한").size(), 1u);
    // The four bytes before z begin two sequences that are never finished, and each byte gives its
    // own replacement.
    const std::u32string bad = DecodeUtf8(std::string("a\xC3(b\xE2\x82\xF0\x9F") + "z");
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xC3 escape.
    EXPECT_EQ(DecodeUtf8(std::string("a\xC3"
                                     "b")),
              (std::u32string{U'a', kReplacementChar, U'b'}));
    EXPECT_EQ(DecodeUtf8(std::string("\xC0\xAF")),
              (std::u32string{kReplacementChar, kReplacementChar}));               // overlong
    EXPECT_EQ(DecodeUtf8(std::string("\xED\xA0\x80")).front(), kReplacementChar);  // surrogate
    EXPECT_EQ(bad, (std::u32string{U'a', kReplacementChar, U'(', U'b', kReplacementChar,
                                   kReplacementChar, kReplacementChar, kReplacementChar, U'z'}));
}

}  // namespace
}  // namespace gs
