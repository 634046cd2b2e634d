#include "ui/battle/CGaugeBase.h"

#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace gs {

void CGaugeBase::Fields(FieldVisitor& fields) { fields("gauge", gauge); }

void CGaugeBase::UpdateGauge(float value) {
    if (GameObject* bar = gauge.Get()) bar->SetLocalScale({value > 0 ? value : 0, 1});
}

void CGaugeBase::OnEnable() { Owner().SetLocalScale({1, 1}); }

// After the units' frame, so a monster that turned round or grew this frame is already measured.
void CGaugeBase::LateUpdate() { KeepSize(); }

void CGaugeBase::KeepSize() {
    const GameObject* parent = Owner().Parent();
    if (parent == nullptr) return;
    const Vec2 scale = parent->LocalScale();
    if (scale.x == kOwnScale || scale.y == kOwnScale) return;
    if (scale.x == 0 || scale.y == 0) return;  // a flattened parent shows nothing to fit
    Owner().SetLocalScale({kOwnScale / scale.x, kOwnScale / scale.y});
}

}  // namespace gs
