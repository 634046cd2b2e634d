#pragma once
// The player's controls over the running battle, on the battle mode's object: it takes the
// presses no widget took (the UI's fall-through receiver), feeds the battle mode's touch state and
// runs the touch steps, the hero placement and the active skills when the mode asks. While the
// mode object is active it is also the battle's side of CCommon::UseSkill.
#include "battle/CBattleControls.h"
#include "battle/HeroSkills.h"
#include "engine/ui/UIPointerHandler.h"

namespace gs {

class CGameMode;

class CPlayerControls : public CBattleControls, public UIPointerHandler {
  public:
    CPlayerControls() : skills_(*this) {}

    void UpdateDrag() override;
    void UpdateTap() override;
    void UpdateActiveSkill() override;
    void SetHero(int floor, Vec2 point) override;

    // Presses of the primary pointer (pointer 0); further fingers are ignored.
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    CGameMode* mode_ = nullptr;
    HeroSkills skills_;
    Vec2 pointer_;  // where the primary pointer was last seen, design screen points
};

}  // namespace gs
