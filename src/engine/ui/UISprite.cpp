/*
 * Loads a sprite's fields and works out which part of a rectangle its fill amount shows. Loaded
 * and set amounts pass through the same clamp, so FilledPart scales by a value within 0..1.
 */
#include "engine/ui/UISprite.h"

#include <algorithm>

#include "engine/resources/FieldVisitor.h"

namespace gs {

void UISprite::Fields(FieldVisitor& fields) {
    UIWidget::Fields(fields);
    fields("sprite", sprite)("sliced", sliced)("fillAmount", fillAmount_)("fillDirection",
                                                                          fillDirection);
    SetFillAmount(fillAmount_);
}

void UISprite::SetFillAmount(float amount) {
    fillAmount_ = amount > 0 ? std::min(amount, 1.0f) : 0.0f;
}

RectF UISprite::FilledPart(const RectF& rect) const {
    RectF part = rect;
    switch (fillDirection) {
        case FillDirection::LeftToRight:
            part.w = rect.w * fillAmount_;
            break;
        case FillDirection::RightToLeft:
            part.w = rect.w * fillAmount_;
            // The right edge stays put: x 10, width 100 and a fill of 0.25 give width 25 at x 85.
            part.x = rect.Right() - part.w;
            break;
        case FillDirection::BottomToTop:
            part.h = rect.h * fillAmount_;
            break;
        case FillDirection::TopToBottom:
            part.h = rect.h * fillAmount_;
            // The rectangle's y is its bottom edge, so it moves up as the part shrinks.
            part.y = rect.Top() - part.h;
            break;
    }
    return part;
}

}  // namespace gs
