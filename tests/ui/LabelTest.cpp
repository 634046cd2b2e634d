#include <gtest/gtest.h>

#include "engine/ui/UILabel.h"
#include "ui/UiTestSupport.h"

namespace gs::test {
namespace {

TEST_F(UiWorld, LabelReadsColourMarkupTimesItsColour) {
    auto& label = Object("Price").AddComponent<UILabel>();
    label.SetColor({1, 1, 1, 0.5f});
    label.SetText("[ffbb00]1.5K[-] gold [zz]");
    const std::vector<ColoredRun> expected = {{"1.5K", Rgba{255, 187, 0, 128}},
                                              {" gold [zz]", Rgba{255, 255, 255, 128}}};
    EXPECT_EQ(label.Runs(), expected);
    EXPECT_EQ(label.PlainText(), "1.5K gold [zz]");
    label.SetColor({1, 0, 0, 1});
    EXPECT_EQ(label.Runs().front().color, (Rgba{255, 0, 0, 255})) << "runs follow a colour change";
    label.SetMarkup(false);
    EXPECT_EQ(label.PlainText(), "[ffbb00]1.5K[-] gold [zz]");
    EXPECT_FALSE(label.Style().markup);
}

TEST_F(UiWorld, LabelChangesOnlyWhenWhatItShowsChanges) {
    auto& label = Object("Gold").AddComponent<UILabel>();
    label.SetText("100");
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
    label.SetAlign(static_cast<UILabel::Alignment>(7));
    EXPECT_EQ(label.Align(), TextAlign::Left) << "an unknown alignment number reads as left";
}

}  // namespace
}  // namespace gs::test
