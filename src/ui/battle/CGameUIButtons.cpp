// The battle HUD's buttons and menu tabs.
#include <array>

#include "core/CCommon.h"
#include "core/CdkeyReward.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIToggle.h"
#include "ui/battle/BattleScreenLinks.h"
#include "ui/battle/CGameUI.h"
#include "ui/panels/BetterPanelView.h"
#include "ui/panels/GiftBoxPanel.h"

namespace gs {
namespace {

// Indexed by tab number, so the order here must follow the order of the menu tabs.
constexpr std::array<std::string_view, CGameUI::kMenuTabs> kTabScreens = {
    "Hero panel", "Soldier list", "Artifact list", "Shop"};

}  // namespace

// Null when the HUD's object carries no such link, so callers test the result before using it.
BattlePopupsLink* CGameUI::Popups() const { return LinkOn<BattlePopupsLink>(Owner()); }

void CGameUI::OnSealBtn() {
    if (BattlePopupsLink* popups = Popups()) {
        popups->OnSealBtn();
    } else {
        Missing("Seal pop-up");
    }
}

void CGameUI::OnGoMapBtn() {
    if (BattlePopupsLink* popups = Popups()) {
        popups->OnGoMapBtn();
    } else {
        Missing("Leave-battle pop-up");
    }
}

void CGameUI::OnHeroReviveBtn() { OpenRevivePop(CCommon::curSelectedHeroIndex); }

void CGameUI::OpenRevivePop(int heroIndex) {
    BattlePopupsLink* popups = Popups();
    if (popups == nullptr) {
        Missing("Revive pop-up");
        return;
    }
    // The hero goes in first, so that the pop-up already knows whom it is for when its button
    // handler runs.
    popups->SetHeroIndex(heroIndex);
    popups->OnReviveBtn();
}

void CGameUI::OnBossTowerPopBtn() {
    GameObject* pop = bossTowerPop.Get();
    // The list is looked up before anything is shown: if it is missing, the pop-up stays as it was
    // and isActiveBossTowerPop is not touched.
    BossTowerListLink* list = pop != nullptr ? LinkOn<BossTowerListLink>(*pop) : nullptr;
    if (list == nullptr) {
        Missing("Boss-tower list");
        return;
    }
    pop->SetActive(true);
    list->SetActivePop();
    CCommon::isActiveBossTowerPop = true;
}

void CGameUI::OpenHeroUpTower() {
    // The state flips even when there is no heroUpOn object to show it.
    HeroUp = !HeroUp;
    if (GameObject* on = heroUpOn.Get()) on->SetActive(HeroUp);
}

void CGameUI::OpenBetterArtifact() { BetterPanelView::Open(GetWorld()); }

// The gift box's switch for the automatic seal that the seal button follows.
void CGameUI::OpenAutoSeal() { GiftBoxPanel::OpenAutoSeal(GetWorld()); }

void CGameUI::OnMainToggleCloseBtn() {
    for (const ObjectRef& close : mainToggleCloseBtn) {
        if (GameObject* button = close.Get()) button->SetActive(false);
    }
    for (const ComponentRef<UIToggle>& tab : mainToggleBtn) {
        // OnMainToggle returns at once for a tab going off, so switching the tabs off here cannot
        // lead back into this method.
        if (UIToggle* toggle = tab.Get()) toggle->Set(false);
    }
}

// A tab whose list is not built yet says so and closes again.
void CGameUI::OnMainToggle(size_t tab, bool on) {
    // A tab number beyond mainTogglePage counts as a tab without a page, and one beyond
    // kTabScreens is reported as "Menu page".
    if (!on || (tab < mainTogglePage.size() && mainTogglePage[tab])) return;
    Missing(tab < kTabScreens.size() ? kTabScreens[tab] : "Menu page");
    OnMainToggleCloseBtn();
}

}  // namespace gs
