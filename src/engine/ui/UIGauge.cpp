/*
 * Keeps a value within 0..1 and copies it to the foreground sprite's fill amount.
 */
#include "engine/ui/UIGauge.h"

#include <algorithm>

#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace gs {

void UIGauge::Fields(FieldVisitor& fields) {
    fields("value", value_)("foreground", foreground_)("background", background_);
    // The visitor writes value_ directly, so a loaded value is clamped here.
    SetValue(value_);
}

void UIGauge::Awake() {
    if (!foreground_) foreground_ = Owner().GetComponent<UISprite>();
    Show();
}

void UIGauge::SetValue(float value) {
    // NaN fails this comparison and becomes 0.
    value_ = value > 0 ? std::min(value, 1.0f) : 0.0f;
    Show();
}

void UIGauge::Show() {
    if (UISprite* bar = foreground_.Get()) bar->SetFillAmount(value_);
}

}  // namespace gs
