#pragma once
// UISprite: a sprite by name from the sprite atlases, tinted by the widget colour and stretched to
// the widget size (a size of 0 x 0 draws the sprite at its own pixel size, but such a sprite is
// too small to be hit: give buttons a size). A sliced sprite keeps its borders and stretches its
// middle. The fill amount shows only part of it, from the side the fill direction names (gauges).
#include <string>

#include "engine/ui/UIWidget.h"

namespace gs {

class UISprite : public UIWidget {
  public:
    // Field numbers of fillDirection in layouts.
    enum class FillDirection : int {
        LeftToRight = 0,
        RightToLeft = 1,
        BottomToTop = 2,
        TopToBottom = 3
    };

    std::string sprite;  // "" draws nothing
    bool sliced = false;
    FillDirection fillDirection = FillDirection::LeftToRight;

    void Fields(FieldVisitor& fields) override;

    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1; anything that is not a number counts as 0.
    void SetFillAmount(float amount);
    // The part of `rect` the fill amount leaves visible.
    RectF FilledPart(const RectF& rect) const;

  private:
    float fillAmount_ = 1;
};

}  // namespace gs
