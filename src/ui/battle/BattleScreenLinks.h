#pragma once
// What the battle HUD asks of the battle screens around it: the pop-up manager that sits on the
// HUD's own object, the result screen and the boss-tower list that the HUD makes from templates
// of its layout. Each of those screens implements its interface next to Component; while one is
// missing, the HUD button that needs it writes one log line and does nothing.
//
// The HUD's buttons send their layout messages ("OnSealBtn", "OnGoMapBtn", "OnHeroReviveBtn") to
// the HUD, which passes them on through these calls; a pop-up manager must not handle those
// messages itself, or a press would run twice.
#include "engine/scene/GameObject.h"
#include "engine/util/Decimal.h"

namespace gs {

class BattlePopupsLink {
  public:
    virtual ~BattlePopupsLink() = default;
    // Opens the seal pop-up with the current price.
    virtual void OnSealBtn() = 0;
    // The automatic seal: the price first, then the pop-up's confirm step, which takes the gold
    // (and 5 gems), seals and saves.
    virtual void SetSealPrice(const Decimal& price) = 0;
    virtual void OnPopSeslBtn() = 0;
    // The revive pop-up for one hero.
    virtual void SetHeroIndex(int heroIndex) = 0;
    virtual void OnReviveBtn() = 0;
    // The leave-battle pop-up.
    virtual void OnGoMapBtn() = 0;
    // The pop-up that readies the hero's skills for gems (a cooling skill button opens it).
    virtual void OnResetSkillCoolPopOkBtn() = 0;
};

class ResultScreenLink {
  public:
    virtual ~ResultScreenLink() = default;
    // Decides and shows the battle's result; called each time the screen is shown.
    virtual void SetResult() = 0;
};

class BossTowerListLink {
  public:
    virtual ~BossTowerListLink() = default;
    // Opens the list (the HUD has shown its object).
    virtual void SetActivePop() = 0;
};

// The first component of the object that implements `Link`, or nullptr.
template <class Link>
Link* LinkOn(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* link = dynamic_cast<Link*>(component.get())) return link;
    }
    return nullptr;
}

}  // namespace gs
