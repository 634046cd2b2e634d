#pragma once
// UILabel: a text widget. Colour mark-up ("[ffbb00]gold[-]") is read unless markup is off; marked
// colours are multiplied by the widget colour. The text block's pivot point sits at the object's
// position (the widget pivot), lines are aligned inside the block and wrapped at wrapWidth.
//
// With overflow Shrink and a size, a text too big for the label's box is drawn smaller (font,
// outline and wrap width scaled alike) until it fits; the scale is measured once per change.
//
// Screens set texts on every refresh; a text equal to the current one changes nothing, so the
// label is laid out again (and its revision moves on) only when what it shows changes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ColorMarkup.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/UIWidget.h"

namespace gs {

// What a text too big for its label's box does: spill out, or shrink until it fits.
enum class LabelOverflow { Overflow = 0, Shrink = 1 };

class UILabel : public UIWidget {
  public:
    // Field numbers of alignment in layouts: 0 left, 1 centre, 2 right.
    using Alignment = TextAlign;

    void Fields(FieldVisitor& fields) override;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    // The text without its colour tags: what the player reads.
    const std::string& PlainText() const;
    // The text split into runs of one colour (the widget colour applied).
    const std::vector<ColoredRun>& Runs() const;

    // Prefer this to writing `color`: it counts as a change of what the label shows.
    void SetColor(Color tint);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float pixels);
    Alignment Align() const { return alignment_; }
    void SetAlign(Alignment alignment);
    float WrapWidth() const { return wrapWidth_; }
    void SetWrapWidth(float pixels);
    // An outline of `width` design pixels around every glyph (0: none), as buttons' captions use.
    void SetOutline(float width, Color outlineColor);
    bool Markup() const { return markup_; }
    void SetMarkup(bool on);
    void SetBold(bool on);

    LabelOverflow Overflow() const { return overflow_; }
    void SetOverflow(LabelOverflow overflow);
    // The font scale at which the text fits the box: 1 when it fits or may spill out.
    // `measure(scale)` gives the text's size at a font scale (in the box's units); it runs only
    // when the text, its style or the box changed since the last call.
    template <class Measure>
    float FitScale(Vec2 box, Measure&& measure) const {
        if (overflow_ != LabelOverflow::Shrink || (box.x <= 0 && box.y <= 0)) return 1;
        if (fitRevision_ != revision_ || fitBox_ != box) {
            // Glyphs are set at whole pixel sizes, so a scaled text may still be a hair too
            // big: shrink again until it fits, with some room for the rounding at the other
            // sizes a scaled label is drawn at.
            const Vec2 room{box.x * kFitRoom, box.y * kFitRoom};
            float scale = 1;
            for (int attempt = 0; attempt < kFitAttempts; ++attempt) {
                const float shrink = ScaleToFit(room, measure(scale));
                if (shrink >= 1) break;
                scale *= attempt == 0 ? shrink : shrink * kFitStep;
            }
            fitScale_ = scale;
            fitRevision_ = revision_;
            fitBox_ = box;
        }
        return fitScale_;
    }

    // Counts the changes of what the label shows; unchanged while texts are set to what they are.
    uint64_t Revision() const { return revision_; }
    // The style the renderer sets the text in.
    TextStyle Style() const;

  private:
    static constexpr int kFitAttempts = 6;
    static constexpr float kFitStep = 0.97f;
    static constexpr float kFitRoom = 0.97f;

    void Changed();
    static float ScaleToFit(Vec2 box, Vec2 measured);

    std::string text_;
    float fontSize_ = 24;
    Alignment alignment_ = Alignment::Left;
    float wrapWidth_ = 0;
    float outline_ = 0;
    Color outlineColor_{0, 0, 0, 1};
    bool bold_ = false;
    bool markup_ = true;
    LabelOverflow overflow_ = LabelOverflow::Overflow;
    uint64_t revision_ = 0;
    mutable uint64_t fitRevision_ = ~uint64_t{0};
    mutable Vec2 fitBox_;
    mutable float fitScale_ = 1;
    mutable bool parsed_ = false;
    mutable Rgba parsedColor_;
    mutable std::string plain_;
    mutable std::vector<ColoredRun> runs_;
};

}  // namespace gs
