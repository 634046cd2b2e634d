/*
 * Holds a label's text and style, and marks cached results stale when they change. Setters return
 * early when the value is the current one and otherwise go through Changed, which drops the parsed
 * runs and moves on the revision that FitScale compares. Runs parses on the first read after that,
 * and PlainText relies on it to refresh the plain text.
 */
#include "engine/ui/UILabel.h"

#include <algorithm>

#include "engine/resources/FieldVisitor.h"
#include "engine/ui/UiColor.h"

namespace gs {

void UILabel::Fields(FieldVisitor& fields) {
    UIWidget::Fields(fields);
    fields("text", text_)("fontSize", fontSize_)("alignment", alignment_)("wrapWidth", wrapWidth_);
    fields("outline", outline_)("outlineColor", outlineColor_)("bold", bold_)("markup", markup_);
    fields("overflow", overflow_);
    // A capturing visitor gets the raw fields; nothing is corrected or counted as a change.
    if (fields.Capturing()) return;
    if (overflow_ != LabelOverflow::Shrink) overflow_ = LabelOverflow::Overflow;
    SetAlign(alignment_);
    // SetAlign counts a change only when it had to correct the alignment, so this call covers the
    // other fields.
    Changed();
}

void UILabel::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = std::string(text);
    Changed();
}

void UILabel::SetColor(Color tint) {
    if (tint == color) return;
    color = tint;
    Changed();
}

void UILabel::SetFontSize(float pixels) {
    if (pixels == fontSize_) return;
    fontSize_ = pixels;
    Changed();
}

void UILabel::SetAlign(Alignment alignment) {
    // A number from a layout outside 0..2 reads as left.
    if (alignment != Alignment::Center && alignment != Alignment::Right)
        alignment = Alignment::Left;
    if (alignment == alignment_) return;
    alignment_ = alignment;
    Changed();
}

void UILabel::SetOverflow(LabelOverflow overflow) {
    if (overflow != LabelOverflow::Shrink) overflow = LabelOverflow::Overflow;
    if (overflow == overflow_) return;
    overflow_ = overflow;
    Changed();
}

// The tighter side decides: a 200 x 60 text in a 100 x 50 box gives min(0.5, 0.83) = 0.5. A box
// side of 0 or less sets no limit, and the result never exceeds 1.
float UILabel::ScaleToFit(Vec2 box, Vec2 measured) {
    float scale = 1;
    if (box.x > 0 && measured.x > box.x) scale = std::min(scale, box.x / measured.x);
    if (box.y > 0 && measured.y > box.y) scale = std::min(scale, box.y / measured.y);
    return scale;
}

void UILabel::SetWrapWidth(float pixels) {
    // Clamped before the comparison, so a negative width on a label that does not wrap changes
    // nothing.
    pixels = std::max(pixels, 0.0f);
    if (pixels == wrapWidth_) return;
    wrapWidth_ = pixels;
    Changed();
}

void UILabel::SetOutline(float width, Color outlineColor) {
    width = std::max(width, 0.0f);
    if (width == outline_ && outlineColor == outlineColor_) return;
    outline_ = width;
    outlineColor_ = outlineColor;
    Changed();
}

void UILabel::SetMarkup(bool on) {
    if (on == markup_) return;
    markup_ = on;
    Changed();
}

void UILabel::SetBold(bool on) {
    if (on == bold_) return;
    bold_ = on;
    Changed();
}

const std::string& UILabel::PlainText() const {
    // Called for its side effect: it rebuilds plain_ together with the runs when they are stale.
    Runs();
    return plain_;
}

const std::vector<ColoredRun>& UILabel::Runs() const {
    const Rgba base = ToRgba(color);
    // The tint is compared too, because writing color directly skips Changed and leaves parsed_
    // set.
    if (parsed_ && parsedColor_ == base) return runs_;
    if (markup_) {
        runs_ = ParseColorMarkup(text_, base);
    } else {
        runs_.clear();
        if (!text_.empty()) runs_.push_back({text_, base});
    }
    plain_.clear();
    for (const ColoredRun& run : runs_) plain_ += run.text;
    parsed_ = true;
    parsedColor_ = base;
    return runs_;
}

TextStyle UILabel::Style() const {
    TextStyle style;
    style.fontSize = fontSize_;
    style.color = ToRgba(color);
    style.outline = outline_;
    style.outlineColor = ToRgba(outlineColor_);
    style.wrapWidth = wrapWidth_;
    style.align = alignment_;
    style.bold = bold_;
    style.markup = markup_;
    return style;
}

void UILabel::Changed() {
    parsed_ = false;
    ++revision_;
}

}  // namespace gs
