/*
 * Each frame works out whether the hint should show and switches the object only when that answer
 * differs from its present state, while the caption is looked up whenever the component is
 * enabled.
 */
#include "ui/battle/CPlaceHeroHint.h"

#include <algorithm>

#include "battle/BattleContext.h"
#include "battle/HeroPlacement.h"
#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/battle/CGameUI.h"

namespace gs {
namespace {

// An open menu list covers the lower screen, where the hint stands.
bool MenuPageOpen() {
    const CGameUI* hud = CGameUI::instance();
    // Without a HUD no page can be open, so the hint is not held back.
    if (hud == nullptr) return false;
    return std::any_of(hud->mainTogglePage.begin(), hud->mainTogglePage.end(),
                       [](const ObjectRef& page) { return page && page->ActiveInHierarchy(); });
}

}  // namespace

void CPlaceHeroHint::Fields(FieldVisitor& fields) { fields("hint", hint)("label", label); }

void CPlaceHeroHint::OnEnable() {
    if (UILabel* caption = label.Get()) caption->SetText(CDataBase::GetText(kTextId));
}

void CPlaceHeroHint::Update() {
    GameObject* shown = hint.Get();
    if (shown == nullptr) return;
    const BattleContext* battle = BattleContext::Find(GetWorld());
    // The null test has to come first, as CanSendHero takes the battle by reference; the walk over
    // the menu pages runs last, only when the rest holds.
    const bool wanted = battle != nullptr && !CCommon::isClear &&
                        HeroPlacement::CanSendHero(*battle) && !MenuPageOpen();
    if (shown->ActiveSelf() != wanted) shown->SetActive(wanted);
}

}  // namespace gs
