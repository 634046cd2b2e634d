/*
 * Splits touch handling in two: the pointer handlers only record the last position and raise press
 * or release flags on the battle mode, and the Update methods later pass that position to the
 * touch steps. Awake has to find the mode first, because the handlers use it unchecked. OnEnable
 * and OnDisable mirror each other, so the input and skill registrations last as long as the
 * activation.
 */
#include "battle/CPlayerControls.h"

#include <stdexcept>

#include "battle/BattleTouch.h"
#include "battle/CGameMode.h"
#include "battle/HeroPlacement.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"

namespace gs {
namespace {

constexpr int kPrimaryPointer = 0;

Vec2 ToVec2(PointF point) { return {point.x, point.y}; }

}  // namespace

void CPlayerControls::Awake() {
    mode_ = Owner().GetComponent<CGameMode>();
    if (mode_ == nullptr)
        throw std::logic_error("CPlayerControls belongs on the battle mode's object");
}

void CPlayerControls::OnEnable() {
    if (UIRoot* root = UIRoot::Find(GetWorld())) root->Events().SetFallThrough(*this, *this);
    SkillBattleLink::Install(skills_);
}

void CPlayerControls::OnDisable() {
    if (UIRoot* root = UIRoot::Find(GetWorld())) root->Events().ClearFallThrough(*this);
    SkillBattleLink::Uninstall(skills_);
}

void CPlayerControls::OnPointerDown(const PointerEvent& event) {
    if (event.pointer != kPrimaryPointer) return;
    pointer_ = ToVec2(event.screen);
    mode_->isTouchDown = true;
    // Fairies are tested at the press itself, without waiting for the tap step.
    BattleTouch::PressFairyAt(GetWorld(), pointer_);
}

void CPlayerControls::OnDrag(const PointerEvent& event) {
    if (event.pointer == kPrimaryPointer) pointer_ = ToVec2(event.screen);
}

void CPlayerControls::OnPointerUp(const PointerEvent& event) {
    if (event.pointer != kPrimaryPointer) return;
    // Taken again at release, so the tap step sees where the finger was lifted.
    pointer_ = ToVec2(event.screen);
    mode_->isTouchUp = true;
}

void CPlayerControls::UpdateDrag() { BattleTouch::UpdateDrag(*mode_, pointer_); }

void CPlayerControls::UpdateTap() { BattleTouch::UpdateTap(*mode_, pointer_); }

void CPlayerControls::UpdateActiveSkill() { HeroSkills::UpdateActiveSkill(); }

void CPlayerControls::SetHero(int floor, Vec2 point) {
    HeroPlacement::SetHero(Battle(), floor, point);
}

}  // namespace gs
