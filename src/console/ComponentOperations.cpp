// The component operations `call CLASS.METHOD` and `call CLASS[N].METHOD` reach, one line each.
#include "console/ComponentOperations.h"

#include "console/ComponentBindings.h"
#include "ui/battle/CGameUI.h"
#include "ui/battle/CToolTip.h"

namespace gs {
namespace {

void DeclareGameUiOperations() {
    using C = CGameUI;
    const std::string name = "CGameUI";
    DeclareOperation<C>(name, "SetLanguage", &C::SetLanguage);
    DeclareOperation<C>(name, "UpdateUI", &C::UpdateUI);
    DeclareOperation<C>(name, "SetHeroReviveBtn", &C::SetHeroReviveBtn);
    DeclareOperation<C>(name, "UpdateHeroHeadIcon", &C::UpdateHeroHeadIcon);
    DeclareOperation<C>(name, "ActiveResultUI", &C::ActiveResultUI);
    DeclareOperation<C>(name, "ActiveLvUpEft", &C::ActiveLvUpEft);
    DeclareOperation<C>(name, "InActiveLvUpEft", &C::InActiveLvUpEft);
    DeclareOperation<C>(name, "SetHeroDieEft", &C::SetHeroDieEft);
    DeclareOperation<C>(name, "SetHeroArtifactReviveEft", &C::SetHeroArtifactReviveEft);
    DeclareOperation<C>(name, "OnSealBtn", &C::OnSealBtn);
    DeclareOperation<C>(name, "OnGoMapBtn", &C::OnGoMapBtn);
    DeclareOperation<C>(name, "OnHeroReviveBtn", &C::OnHeroReviveBtn);
    DeclareOperation<C>(name, "OnBossTowerPopBtn", &C::OnBossTowerPopBtn);
    DeclareOperation<C>(name, "OpenHeroUpTower", &C::OpenHeroUpTower);
    DeclareOperation<C>(name, "OpenBetterArtifact", &C::OpenBetterArtifact);
    DeclareOperation<C>(name, "OpenAutoSeal", &C::OpenAutoSeal);
    DeclareOperation<C>(name, "OnMainToggleCloseBtn", &C::OnMainToggleCloseBtn);
    DeclareOperation<C>(name, "OnBuyExpBoosterBtn", &C::OnBuyExpBoosterBtn);
    DeclareOperation<C>(name, "OnBuyTimeBoosterBtn", &C::OnBuyTimeBoosterBtn);
}

void DeclareToolTipOperations() {
    using C = CToolTip;
    DeclareOperation<C>("CToolTip", "ActiveToolTip", &C::ActiveToolTip);
    DeclareOperation<C>("CToolTip", "InActiveToolTip", &C::InActiveToolTip);
}

}  // namespace

void RegisterComponentOperations() {
    DeclareGameUiOperations();
    DeclareToolTipOperations();
}

}  // namespace gs
