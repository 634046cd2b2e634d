#pragma once
// UILabel: a text widget. Colour mark-up ("[ffbb00]gold[-]") is read unless markup is off; marked
// colours are multiplied by the widget colour. The text block's pivot point sits at the object's
// position (the widget pivot), lines are aligned inside the block and wrapped at wrapWidth.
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

    // Counts the changes of what the label shows; unchanged while texts are set to what they are.
    uint64_t Revision() const { return revision_; }
    // The style the renderer sets the text in.
    TextStyle Style() const;

  private:
    void Changed();

    std::string text_;
    float fontSize_ = 24;
    Alignment alignment_ = Alignment::Left;
    float wrapWidth_ = 0;
    float outline_ = 0;
    Color outlineColor_{0, 0, 0, 1};
    bool bold_ = false;
    bool markup_ = true;
    uint64_t revision_ = 0;
    mutable bool parsed_ = false;
    mutable Rgba parsedColor_;
    mutable std::string plain_;
    mutable std::vector<ColoredRun> runs_;
};

}  // namespace gs
