/*
 * Tests UILabel without drawing anything. Its setters feed the coloured runs and the text style
 * that a renderer would use, and its revision number tells whether what it shows has changed.
 * Fitting a text into a box goes through a measuring function supplied by the caller, which lets a
 * test count the measurements. The last test reads and writes the same label through its named
 * fields.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/resources/ContentError.h"
#include "engine/resources/FieldAccess.h"
#include "engine/ui/UILabel.h"
#include "ui/UiTestSupport.h"

namespace gs::test {
namespace {

TEST_F(UiWorld, LabelReadsColourMarkupTimesItsColour) {
    auto& label = Object("Price").AddComponent<UILabel>();
    label.SetColor({1, 1, 1, 0.5f});
    label.SetText("[ffbb00]1.5K[-] gold [zz]");
    // Each tag colour is multiplied by the label's: ffbb00 is 255, 187, 0, and the alpha of 0.5
    // gives 127.5, rounded to 128. "[-]" returns to the label's own colour, while "[zz]" is no
    // valid tag and stays as text.
    const std::vector<ColoredRun> expected = {{"1.5K", Rgba{255, 187, 0, 128}},
                                              {" gold [zz]", Rgba{255, 255, 255, 128}}};
    EXPECT_EQ(label.Runs(), expected);
    EXPECT_EQ(label.PlainText(), "1.5K gold [zz]");
    label.SetColor({1, 0, 0, 1});
    // Red times ffbb00 keeps only the red part: 187 and 0 are multiplied by 0.
    EXPECT_EQ(label.Runs().front().color, (Rgba{255, 0, 0, 255})) << "runs follow a colour change";
    label.SetMarkup(false);
    EXPECT_EQ(label.PlainText(), "[ffbb00]1.5K[-] gold [zz]");
    EXPECT_FALSE(label.Style().markup);
}

TEST_F(UiWorld, LabelChangesOnlyWhenWhatItShowsChanges) {
    auto& label = Object("Gold").AddComponent<UILabel>();
    label.SetText("100");
    // Taken after the first text is set, so the three calls below, which set values the label
    // already has, must leave it as it is. Later checks ask only for a greater number, not for a
    // step of one.
    const uint64_t shown = label.Revision();
    label.SetText("100");
    label.SetColor(label.color);
    label.SetFontSize(label.FontSize());
    EXPECT_EQ(label.Revision(), shown) << "the 0.1 s refresh setting the same text costs nothing";
    label.SetText("101");
    EXPECT_GT(label.Revision(), shown);
}

TEST_F(UiWorld, LabelStyleCarriesOutlineAndAlignment) {
    auto& label = Object("Caption").AddComponent<UILabel>();
    label.SetOutline(2, {0, 0, 0, 1});
    label.SetAlign(UILabel::Alignment::Center);
    label.SetWrapWidth(-5);
    const TextStyle style = label.Style();
    EXPECT_EQ(style.outline, 2);
    EXPECT_EQ(style.outlineColor, Rgba::Black());
    EXPECT_EQ(style.align, TextAlign::Center);
    EXPECT_EQ(style.wrapWidth, 0) << "a negative wrap width means no wrapping";
    // A number outside the enumeration, such as a layout file could hold, must still give a usable
    // alignment.
    label.SetAlign(static_cast<UILabel::Alignment>(7));
    EXPECT_EQ(label.Align(), TextAlign::Left) << "an unknown alignment number reads as left";
}

// A text measuring 10 units a character at scale 1, counting the measurements.
struct CountingMeasure {
    const UILabel& label;
    int calls = 0;
    // Counts bytes, which equals characters for the plain ASCII texts used here. The call counter
    // changes with each measurement, so the operator cannot be const.
    Vec2 operator()(float scale) {
        ++calls;
        return {10.0f * static_cast<float>(label.Text().size()) * scale, 20 * scale};
    }
};

TEST_F(UiWorld, AShrinkingLabelScalesItsTextIntoItsBoxAndMeasuresOnlyOnChange) {
    auto& label = Object("Seal").AddComponent<UILabel>();
    label.SetOverflow(LabelOverflow::Shrink);
    CountingMeasure measure{label};
    const Vec2 box{100, 40};
    label.SetText("Seal");  // 40 x 20: fits
    // std::ref passes the counter itself, so the calls add up in measure and not in a copy.
    EXPECT_FLOAT_EQ(label.FitScale(box, std::ref(measure)), 1);
    // 110 wide: shrunk to fit the 100 of the box, with a little room to spare.
    label.SetText("Zapechatat'");
    const float wide = label.FitScale(box, std::ref(measure));
    // 100 / 110 is about 0.909, the largest scale that fits. The lower bound of 95 allows a scale
    // down to about 0.864, so the spare room may not exceed 5 units.
    EXPECT_LE(110 * wide, 100);
    EXPECT_GE(110 * wide, 95);
    // Same text and same box as the fit before, so the remembered scale must be returned without
    // another call.
    const int calls = measure.calls;
    label.SetText("Zapechatat'");
    EXPECT_FLOAT_EQ(label.FitScale(box, std::ref(measure)), wide);
    EXPECT_EQ(measure.calls, calls) << "an unchanged text is not measured again";
    // A different box needs a new scale even though the text is the same. The height of 20 must
    // fit into 10, so the scale is at most 0.5; the width would then be 55 of 100, so the height
    // decides.
    const float low = label.FitScale({100, 10}, std::ref(measure));  // the height counts too
    EXPECT_LE(20 * low, 10);
    EXPECT_GE(20 * low, 9.5f);

    label.SetOverflow(LabelOverflow::Overflow);
    // In this mode the text keeps its full size, although its 110 units are wider than the box.
    EXPECT_FLOAT_EQ(label.FitScale(box, std::ref(measure)), 1);
    label.SetOverflow(LabelOverflow::Shrink);
    EXPECT_FLOAT_EQ(label.FitScale({0, 0}, std::ref(measure)), 1) << "no box, nothing to fit";
}

TEST_F(UiWorld, ALabelsFieldsReadOutUnchangedAndWriteAsATemplateWould) {
    auto& label = Object("Gold").AddComponent<UILabel>();
    label.SetText("100");
    const uint64_t shown = label.Revision();
    const std::optional<FieldValue> text = ReadField(label, "text");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->value, "100");
    EXPECT_EQ(text->kind, FieldKind::Text);
    EXPECT_EQ(label.Revision(), shown) << "reading a field out does not lay the label out again";
    // Reading an unknown field gives an empty result and does not throw.
    EXPECT_FALSE(ReadField(label, "colour"));

    // Writing goes the way a change by SetText does: the text is replaced and the revision rises.
    // A value that does not suit the field, such as "big" for a font size, throws ContentError.
    WriteField(label, "UILabel", "text", "250");
    EXPECT_EQ(label.Text(), "250");
    EXPECT_GT(label.Revision(), shown);
    EXPECT_THROW(WriteField(label, "UILabel", "fontSize", "big"), ContentError);
}

}  // namespace
}  // namespace gs::test
