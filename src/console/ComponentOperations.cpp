// The component operations `call CLASS.METHOD` and `call CLASS[N].METHOD` reach, one line each.
#include "console/ComponentOperations.h"

#include "console/ComponentBindings.h"
#include "ui/battle/CArtifactItem.h"
#include "ui/battle/CBossTowerListItem.h"
#include "ui/battle/CBossTowerListPop.h"
#include "ui/battle/CBossTowerResetPop.h"
#include "ui/battle/CGameHeroInfo.h"
#include "ui/battle/CGameHeroSkill.h"
#include "ui/battle/CGameUI.h"
#include "ui/battle/CResultUI.h"
#include "ui/battle/CShopItem.h"
#include "ui/battle/CShopPop.h"
#include "ui/battle/CSoldierListItem.h"
#include "ui/battle/CToolTip.h"
#include "ui/battle/CUseSkillBtn.h"

namespace gs {
namespace {

// Each line stores a closure under "CGameUI." and the method's name; no component has to exist
// yet, as the instance is picked when the call is typed. The parameter types are taken from the
// method pointer, so a changed signature changes the words the command expects without an edit
// here. Default arguments are not part of that pointer, so the console has to be given every one.
void DeclareGameUiOperations() {
    using C = CGameUI;
    const std::string name = "CGameUI";
    // The string and the method pointer are separate, and the compiler does not compare them: a
    // mistyped string still builds and registers the method under the wrong name.
    DeclareOperation<C>(name, "SetLanguage", &C::SetLanguage);
    DeclareOperation<C>(name, "UpdateUI", &C::UpdateUI);
    DeclareOperation<C>(name, "SetHeroReviveBtn", &C::SetHeroReviveBtn);
    DeclareOperation<C>(name, "UpdateHeroHeadIcon", &C::UpdateHeroHeadIcon);
    DeclareOperation<C>(name, "ActiveResultUI", &C::ActiveResultUI);
    DeclareOperation<C>(name, "ActiveLvUpEft", &C::ActiveLvUpEft);
    // Names are matched letter by letter, so the capital A in "InActive" has to be typed too.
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
    DeclareOperation<C>(name, "SetShopBtn", &C::SetShopBtn);
    DeclareOperation<C>(name, "OnBuyAutoFairyBtn", &C::OnBuyAutoFairyBtn);
    DeclareOperation<C>(name, "OnBuyGoldBtn", &C::OnBuyGoldBtn);
    DeclareOperation<C>(name, "OnBuyExpBoosterBtn", &C::OnBuyExpBoosterBtn);
    DeclareOperation<C>(name, "OnBuyTimeBoosterBtn", &C::OnBuyTimeBoosterBtn);
    DeclareOperation<C>(name, "buy_gem_for_ad_count", &C::buy_gem_for_ad_count);
    DeclareOperation<C>(name, "UpdateArtifact", &C::UpdateArtifact);
    DeclareOperation<C>(name, "SetArtifactQnty", &C::SetArtifactQnty);
    // A method that returns a value has it printed as the reply; a void one answers with a plain
    // Ok.
    DeclareOperation<C>(name, "IsGetAllArtifact", &C::IsGetAllArtifact);
    DeclareOperation<C>(name, "OnRandomArtifact", &C::OnRandomArtifact);
    DeclareOperation<C>(name, "AddUseSkillItem", &C::AddUseSkillItem);
    DeclareOperation<C>(name, "DeleteUseSkill", &C::DeleteUseSkill);
}

// With many rows in the scene, the row number decides whose method runs: CSoldierListItem[12] is
// the thirteenth instance. Without a number it is the first active row.
void DeclareSoldierRowOperations() {
    using C = CSoldierListItem;
    const std::string name = "CSoldierListItem";
    DeclareOperation<C>(name, "OnLvUpBtn", &C::OnLvUpBtn);
    DeclareOperation<C>(name, "OnUpgrade10Btn", &C::OnUpgrade10Btn);
    DeclareOperation<C>(name, "OnUpgrade100Btn", &C::OnUpgrade100Btn);
    DeclareOperation<C>(name, "DoUpgrade", &C::DoUpgrade);
    DeclareOperation<C>(name, "Check100_10Btn", &C::Check100_10Btn);
}

void DeclareArtifactRowOperations() {
    using C = CArtifactItem;
    // The class name given here must be the one C is registered under. The bound call casts the
    // picked component to C by reference, and a mismatch would throw std::bad_cast when the
    // command runs.
    DeclareOperation<C>("CArtifactItem", "OnUpBtn", &C::OnUpBtn);
}

// UpdateUI is also declared for other classes. The class is part of the key, so these entries do
// not replace each other.
void DeclareHeroRowOperations() {
    using C = CGameHeroInfo;
    const std::string name = "CGameHeroInfo";
    DeclareOperation<C>(name, "UpdateUI", &C::UpdateUI);
    DeclareOperation<C>(name, "SetReviveGauge", &C::SetReviveGauge);
    DeclareOperation<C>(name, "SetToggleValue", &C::SetToggleValue);
    DeclareOperation<C>(name, "ToggleSkillList", &C::ToggleSkillList);
    DeclareOperation<C>(name, "OnSelectHeroBtn", &C::OnSelectHeroBtn);
    DeclareOperation<C>(name, "OnUnlockHeroBtn", &C::OnUnlockHeroBtn);
    DeclareOperation<C>(name, "OnReviveBtn", &C::OnReviveBtn);
}

// Covers two classes, so the first is written out and the alias C is kept for the second.
void DeclareSkillOperations() {
    DeclareOperation<CGameHeroSkill>("CGameHeroSkill", "UpdateUI", &CGameHeroSkill::UpdateUI);
    DeclareOperation<CGameHeroSkill>("CGameHeroSkill", "OnUpgradeBtn",
                                     &CGameHeroSkill::OnUpgradeBtn);
    using C = CUseSkillBtn;
    const std::string name = "CUseSkillBtn";
    // The name is passed by value, so every stored key has its own copy and the local string may
    // go out of scope.
    DeclareOperation<C>(name, "UpdateUI", &C::UpdateUI);
    DeclareOperation<C>(name, "SetCoolTimeGauge", &C::SetCoolTimeGauge);
    DeclareOperation<C>(name, "SetActiveTimeGauge", &C::SetActiveTimeGauge);
    DeclareOperation<C>(name, "OnUseSkillBtn", &C::OnUseSkillBtn);
}

// The method is called directly on the component, with no button press in between; the console
// itself checks only the number of arguments and whether they can be read.
void DeclareResultOperations() {
    DeclareOperation<CResultUI>("CResultUI", "SetResult", &CResultUI::SetResult);
    DeclareOperation<CResultUI>("CResultUI", "OnOkBtn", &CResultUI::OnOkBtn);
}

void DeclareBossTowerOperations() {
    using List = CBossTowerListPop;
    // Pick falls back on an inactive instance, so this can be called while the pop's object is
    // switched off, as long as the object is in the scene.
    DeclareOperation<List>("CBossTowerListPop", "SetActivePop", &List::SetActivePop);
    DeclareOperation<List>("CBossTowerListPop", "OnCloseBtn", &List::OnCloseBtn);
    DeclareOperation<List>("CBossTowerListPop", "SetInActivePop", &List::SetInActivePop);
    using Row = CBossTowerListItem;
    // A new entry needs parameter types the console can read from a word and a result it can
    // print, or the template does not compile. An overloaded method needs a cast to the wanted
    // signature, since its bare address is ambiguous.
    DeclareOperation<Row>("CBossTowerListItem", "SetTower", &Row::SetTower);
    DeclareOperation<Row>("CBossTowerListItem", "SetReward", &Row::SetReward);
    DeclareOperation<Row>("CBossTowerListItem", "OnBtnMe", &Row::OnBtnMe);
    DeclareOperation<Row>("CBossTowerListItem", "GoGameMode", &Row::GoGameMode);
    using Reset = CBossTowerResetPop;
    DeclareOperation<Reset>("CBossTowerResetPop", "OnOkBtn", &Reset::OnOkBtn);
    DeclareOperation<Reset>("CBossTowerResetPop", "OnCancelBtn", &Reset::OnCancelBtn);
    DeclareOperation<Reset>("CBossTowerResetPop", "SetPrice", &Reset::SetPrice);
}

void DeclareShopOperations() {
    DeclareOperation<CShopItem>("CShopItem", "ActiveGemSpr", &CShopItem::ActiveGemSpr);
    using C = CShopPop;
    const std::string name = "CShopPop";
    // Several of these names also exist on CGameUI. They are separate operations, so the class
    // typed decides which object's method runs.
    DeclareOperation<C>(name, "SetShopBtn", &C::SetShopBtn);
    DeclareOperation<C>(name, "SetActivePop", &C::SetActivePop);
    DeclareOperation<C>(name, "OnCloseBtn", &C::OnCloseBtn);
    DeclareOperation<C>(name, "SetInActivePop", &C::SetInActivePop);
    DeclareOperation<C>(name, "OnBuyAutoFairyBtn", &C::OnBuyAutoFairyBtn);
    DeclareOperation<C>(name, "OnBuyGoldBtn", &C::OnBuyGoldBtn);
    DeclareOperation<C>(name, "OnBuyTimeBoosterBtn", &C::OnBuyTimeBoosterBtn);
    DeclareOperation<C>(name, "OnBuyExpBoosterBtn", &C::OnBuyExpBoosterBtn);
    DeclareOperation<C>(name, "buy_gem_for_ad_count", &C::buy_gem_for_ad_count);
}

void DeclareToolTipOperations() {
    using C = CToolTip;
    DeclareOperation<C>("CToolTip", "ActiveToolTip", &C::ActiveToolTip);
    DeclareOperation<C>("CToolTip", "InActiveToolTip", &C::InActiveToolTip);
}

}  // namespace

// Has to run before the first component call, which would otherwise be told that the class has no
// such operation. The order of the groups does not matter, as their keys are distinct, and a
// second run only replaces the entries with equal ones. The classes also have to be in the
// component registry, or the path is not recognised at all.
void RegisterComponentOperations() {
    DeclareGameUiOperations();
    DeclareToolTipOperations();
    DeclareSoldierRowOperations();
    DeclareArtifactRowOperations();
    DeclareHeroRowOperations();
    DeclareSkillOperations();
    DeclareResultOperations();
    DeclareBossTowerOperations();
    DeclareShopOperations();
}

}  // namespace gs
