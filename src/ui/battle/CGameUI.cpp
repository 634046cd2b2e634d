/*
 * Brings the battle HUD up, keeps it findable while it exists and runs its timed events. Start
 * fills the fixed texts, makes the child screens and list rows, then sets UpdateUI repeating.
 * Callers reach the HUD through instance(), or by messages whose names kHandlers maps to methods.
 * The battle's end takes two steps: InvokeActiveResultUI starts a count in invokeResultUITime, and
 * Update opens the result screen once the delay has passed. Widgets, templates and made objects
 * are held as references that may be empty, so steps test them before use.
 */
#include "ui/battle/CGameUI.h"

#include <array>

#include "battle/CGameMode.h"
#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGauge.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UIToggle.h"
#include "engine/util/Log.h"
#include "ui/battle/BattleScreenLinks.h"
#include "ui/battle/CShopItem.h"
#include "ui/battle/CToolTip.h"
#include "ui/battle/HudText.h"
#include "ui/battle/HudWidgets.h"

namespace gs {
namespace {

const NameId kUpdateUI{"UpdateUI"};
const NameId kInActiveLvUpEft{"InActiveLvUpEft"};

// The strings are the message names senders use, so renaming a method is harmless but changing a
// string cuts its senders off. Handlers take no argument.
const hud::MessageHandler<CGameUI> kHandlers[] = {
    {kInvokeActiveResultUI, &CGameUI::InvokeActiveResultUI},
    {"SetHeroDieEft", &CGameUI::SetHeroDieEft},
    {"SetHeroArtifactReviveEft", &CGameUI::SetHeroArtifactReviveEft},
    {"ActiveLvUpEft", &CGameUI::ActiveLvUpEft},
    {"OnSealBtn", &CGameUI::OnSealBtn},
    {"OnGoMapBtn", &CGameUI::OnGoMapBtn},
    {"OnHeroReviveBtn", &CGameUI::OnHeroReviveBtn},
    {"OnBossTowerPopBtn", &CGameUI::OnBossTowerPopBtn},
    {"OpenHeroUpTower", &CGameUI::OpenHeroUpTower},
    {"OpenBetterArtifact", &CGameUI::OpenBetterArtifact},
    {"OpenAutoSeal", &CGameUI::OpenAutoSeal},
    {"OnMainToggleCloseBtn", &CGameUI::OnMainToggleCloseBtn},
    {"OnRandomArtifact", &CGameUI::OnRandomArtifact},
};

// The menu tabs' captions; the hero tab has its own.
constexpr std::array<std::string_view, CGameUI::kMenuTabs> kTabTextIds = {
    "uiingamemenuhero", "uiingamemenusoldier", "uiingamemenuartifact", "uiingamemenushop"};

using hud::SetText;
using hud::Show;

void SetChildLabel(const GameObject* object, std::string_view text) {
    if (UILabel* label = hud::ChildLabel(object)) label->SetText(text);
}

// A new, hidden child screen from a template (none without one).
ObjectRef MakeHiddenChild(const PrefabRef& screen, GameObject& parent) {
    // An empty template gives an empty reference, which ActiveResultUI later reports as a missing
    // screen.
    if (!screen) return {};
    GameObject& made = screen->Instantiate(parent.GetWorld(), &parent);
    made.SetLocalPosition({0, 0, 0});
    made.SetLocalScale({1, 1});
    made.SetActive(false);
    return made;
}

// Shows a notice object again from its start, centred on the screen.
void ShowNotice(const ObjectRef& notice) {
    GameObject* object = notice.Get();
    if (object == nullptr) return;
    // Takes x and y from the UI root but keeps the notice's own z, so its depth among the other
    // widgets stays as laid out. Without a root above it, the notice shows where it already is.
    if (const UIRoot* root = UIRoot::Above(*object)) {
        const Vec3 centre = root->Owner().Position();
        object->SetPosition({centre.x, centre.y, object->Position().z});
    }
    // Switching off first matters when the notice is still showing: setting an active object
    // active changes nothing, so it would not start again.
    object->SetActive(false);
    object->SetActive(true);
}

}  // namespace

CGameUI* CGameUI::instance() {
    // The path search runs just while nothing is stored. A failed search is not remembered, so a
    // call made before the HUD exists returns nullptr and a later one looks again.
    if (stored_ != nullptr) return stored_;
    const World* world = World::Current();
    GameObject* screen = world != nullptr ? world->Find(kScenePath) : nullptr;
    if (screen != nullptr) stored_ = screen->GetComponent<CGameUI>();
    return stored_;
}

// Each string pairs a value of the layout with a member and has to match the layout's spelling.
// Objects made from templates at run time, such as lvUpEft, resultUI and boosterNotice, are left
// out because the layout has nothing to give them.
void CGameUI::Fields(FieldVisitor& fields) {
    fields("towerNameTxt", towerNameTxt)("towerDifficultyTxt", towerDifficultyTxt)("towerNameBg",
                                                                                   towerNameBg);
    fields("floorTxt", floorTxt)("curFloorTxt", curFloorTxt)("sealedFloorTxt", sealedFloorTxt);
    fields("sealInfoTxt", sealInfoTxt)("newSealTxt", newSealTxt)("sealBtn", sealBtn);
    fields("sealBtnFloorTxt", sealBtnFloorTxt)("sealPriceTxt", sealPriceTxt);
    fields("curGoldTxt", curGoldTxt)("curGemTxt", curGemTxt)("curLvTxt", curLvTxt)("curExpTxt",
                                                                                   curExpTxt);
    fields("heroLifeGauge", heroLifeGauge)("heroExpGauge", heroExpGauge);
    fields("heroSkull", heroSkull)("heroOutLine", heroOutLine)("reviveTime", reviveTime);
    fields("topHeroReviveGauge", topHeroReviveGauge)("topHeroReviveBtn", topHeroReviveBtn);
    fields("boosterGauge", boosterGauge)("timeBoosterGauge", timeBoosterGauge)("fairyBoosterGauge",
                                                                               fairyBoosterGauge);
    fields("boosterTip", boosterTip)("timeBoosterTip", timeBoosterTip)("fairyBoosterTip",
                                                                       fairyBoosterTip);
    fields("bossTowerBtn", bossTowerBtn)("bossTowerTime", bossTowerTime)("moveFloorGauge",
                                                                         moveFloorGauge);
    fields("dieMsg", dieMsg)("reviveMsg", reviveMsg)("heroDieEffect", heroDieEffect);
    fields("heroArtifactReviveEffect", heroArtifactReviveEffect)("heroUpOn", heroUpOn);
    fields("mainToggleBtn", mainToggleBtn)("mainToggleCloseBtn", mainToggleCloseBtn);
    fields("mainToggleBtnNew", mainToggleBtnNew)("mainTogglePage", mainTogglePage);
    fields("lvUpEftRes", lvUpEftRes)("resultUIRes", resultUIRes)("bossTowerPopRes",
                                                                 bossTowerPopRes);
    fields("boosterNoticeRes", boosterNoticeRes);
    fields("boosterMaxTime", boosterMaxTime)("timeBoosterMaxTime", timeBoosterMaxTime);
    fields("fairyBoosterMaxTime", fairyBoosterMaxTime);
    fields("soldierListGrid", soldierListGrid)("soldierListItemRes", soldierListItemRes);
    fields("artifactUiGrid", artifactUiGrid)("artifactListItemRes", artifactListItemRes);
    fields("getArtifactBtn", getArtifactBtn)("getArtifactBtnPrice", getArtifactBtnPrice);
    fields("getArtifactTxt", getArtifactTxt)("getArtifactQntyTxt", getArtifactQntyTxt);
    fields("getArtifactEftRes", getArtifactEftRes)("artifactGemNeed", artifactGemNeed);
    fields("heroListTable", heroListTable)("heroListItemRes", heroListItemRes);
    fields("useSkillBg", useSkillBg)("useSkillItemRes", useSkillItemRes);
    fields("shopGrid", shopGrid)("shopItemRes", shopItemRes)("shopItemIcons", shopItemIcons);
    fields("shopItem", shopItem)("buyGoldQnt", buyGoldQnt);
}

bool CGameUI::OnMessage(MessageId id, const MessageArg& arg) {
    // The table is tried first, and the base class sees a message only when no entry took it. The
    // argument goes to the base class alone.
    return hud::RunHandler(kHandlers, *this, id) || Component::OnMessage(id, arg);
}

void CGameUI::Awake() {
    // Stored before Start runs, so instance() finds this HUD without searching the scene.
    stored_ = this;
    BoostRenewalTarget::Install(*this);
}

void CGameUI::OnDestroy() {
    BoostRenewalTarget::Uninstall(*this);
    // Clears the pointer only if it is still this HUD's. If a second HUD woke before this one was
    // destroyed, the pointer is already the newer one's and must survive.
    if (stored_ == this) stored_ = nullptr;
    // The level-up effect hangs under the UI camera, outside the HUD: it goes with the HUD.
    if (GameObject* effect = lvUpEft.Get()) GetWorld().Destroy(*effect);
}

void CGameUI::Start() {
    SetLanguage();
    SetArtifactQnty();
    ResetBattleEnd();
    LoadSpriteSheets();
    MakeLvUpEft();
    Show(heroDieEffect, false);
    Show(heroArtifactReviveEffect, false);
    MakeChildScreens();
    SetTowerName();
    SetDifficulty();
    BuildSoldierList();
    BuildArtifactList();
    MakeHeroList();
    BuildShop();
    ShowBossTowerParts();
    for (const ObjectRef& mark : mainToggleBtnNew) Show(mark, false);
    SetBoosterTips();
    ListenToTabs();
    UpdateHeroHeadIcon();
    // MakeLvUpEft leaves the effect as its template has it. It has to be off here, because
    // ActiveLvUpEft ignores a level-up while the effect is active.
    InActiveLvUpEft();
    // Needs the rows from BuildArtifactList. It also sets artifactGemNeed, which starts at 0:
    // UpdateArtifactDrawBtn compares the gems with it, and at 0 the draw would look affordable to
    // a player with no gems.
    UpdateArtifact();
    // Comes last so that the widgets and rows exist before the first refresh, which runs one
    // period from now and not at once.
    InvokeRepeating(kUpdateUI, kRefreshPeriod, kRefreshPeriod, &CGameUI::UpdateUI);
}

void CGameUI::ResetBattleEnd() {
    // These flags and HeroUp are static and outlive the HUD, so without this reset a new battle
    // would begin with the previous one's outcome.
    CCommon::isClear = false;
    CCommon::isFail = false;
    HeroUp = false;
    Show(heroUpOn, false);
    invokeResultUITime = -1;
}

void CGameUI::SetLanguage() {
    for (size_t tab = 0; tab < kTabTextIds.size(); ++tab) {
        const std::string caption = CDataBase::GetText(kTabTextIds[tab]);
        // The layout's lists may be shorter than the four captions, so each is checked separately:
        // with three toggles and four close buttons, the last caption goes to the close button
        // alone.
        if (tab < mainToggleBtn.size() && mainToggleBtn[tab])
            SetChildLabel(&mainToggleBtn[tab]->Owner(), caption);
        if (tab < mainToggleCloseBtn.size()) SetChildLabel(mainToggleCloseBtn[tab].Get(), caption);
    }
    SetText(floorTxt, CDataBase::GetText("uiingamefloor"));
    SetText(sealInfoTxt, CDataBase::GetText("uiingameseal"));
    SetText(newSealTxt, CDataBase::GetText("uiingamenewseal"));
    SetText(dieMsg, CDataBase::GetText("herodiemsg"));
    SetText(reviveMsg, CDataBase::GetText("artifactrevivemsg"));
    SetText(getArtifactTxt, CDataBase::GetText("uifindartifact"));
}

void CGameUI::MakeLvUpEft() {
    GameObject* camera = GetWorld().Find("UI Root/Camera");
    // Without the template or the camera lvUpEft stays empty, and ActiveLvUpEft then does nothing.
    if (!lvUpEftRes || camera == nullptr) return;
    GameObject& effect = lvUpEftRes->Instantiate(GetWorld(), camera);
    SetChildLabel(&effect, CDataBase::GetText("uilevelup"));
    lvUpEft = effect;
}

void CGameUI::MakeChildScreens() {
    resultUI = MakeHiddenChild(resultUIRes, Owner());
    bossTowerPop = MakeHiddenChild(bossTowerPopRes, Owner());
}

void CGameUI::SetTowerName() {
    const CTowerData& tower = CDataBase::GetTowerByIdx(CCommon::curTowerIdx);
    SetText(towerNameTxt, CDataBase::GetText(tower.name2TextCode));
    if (UILabel* label = towerNameTxt.Get()) label->SetColor(TowerNameColor(CCommon::curTowerIdx));
}

void CGameUI::SetDifficulty() {
    const DifficultyLook look = LookOf(CCommon::difficulty);
    SetText(towerDifficultyTxt, CDataBase::GetText(look.textId));
    if (UILabel* label = towerDifficultyTxt.Get()) label->SetColor(look.text);
    if (UISprite* plate = towerNameBg.Get()) plate->color = look.plate;
}

void CGameUI::ShowBossTowerParts() {
    // The button and the clock exclude each other: a boss tower shows the clock, any other tower
    // the button.
    const bool bossTower = CCommon::isBossTower();
    Show(bossTowerBtn, !bossTower);
    if (UILabel* clock = bossTowerTime.Get()) clock->Owner().SetActive(bossTower);
}

// The booster icons explain themselves while held, with the shop's names and descriptions.
void CGameUI::SetBoosterTips() {
    const auto tip = [](const ComponentRef<CToolTip>& icon, std::string_view name,
                        std::string_view info) {
        if (CToolTip* target = icon.Get())
            target->SetTooltip(CDataBase::GetText(name), CDataBase::GetText(info));
    };
    tip(boosterTip, "uishopitemname5", "uishopiteminfo6");
    tip(timeBoosterTip, "uishopitemname4", "uishopiteminfo4");
    tip(fairyBoosterTip, "uishopitemname2", "uishopiteminfo2");
}

void CGameUI::ListenToTabs() {
    for (size_t tab = 0; tab < mainToggleBtn.size(); ++tab) {
        // The index is captured by value, so each toggle reports its own position. Empty entries
        // are skipped without renumbering: if entry 1 is empty, entry 2 still reports tab 2.
        if (UIToggle* toggle = mainToggleBtn[tab].Get())
            toggle->onChange.Add([this, tab](bool on) { OnMainToggle(tab, on); });
    }
}

void CGameUI::Update() {
    // A negative count means idle. From 0 it grows by real time, so a paused or slowed game does
    // not hold the result back. With frames of 0.5 s it reads 0.5, 1.0, 1.5 and 2.0, and the
    // fourth frame opens the screen.
    if (invokeResultUITime < 0) return;
    invokeResultUITime += Time().UnscaledDeltaTime();
    if (invokeResultUITime < kResultDelay) return;
    // Back to idle before opening, so one battle end opens the screen once, even when the screen
    // turns out to be missing.
    invokeResultUITime = -1;
    ActiveResultUI();
}

// A repeated message during the wait starts the two seconds again.
void CGameUI::InvokeActiveResultUI() { invokeResultUITime = 0; }

void CGameUI::ActiveResultUI() {
    GameObject* screen = resultUI.Get();
    ResultScreenLink* result = screen != nullptr ? LinkOn<ResultScreenLink>(*screen) : nullptr;
    if (result == nullptr) {
        Missing("Result screen");
        return;
    }
    // Set after the check, so a missing result screen does not leave the game believing that one
    // is open.
    CCommon::isActiveResultUI = true;
    screen->SetActive(true);
    result->SetResult();
}

void CGameUI::ActiveLvUpEft() {
    GameObject* effect = lvUpEft.Get();
    // A level-up during the effect is dropped and adds no second timer. With level-ups at 0 s and
    // 1 s, the effect still goes off at 1.5 s.
    if (effect == nullptr || effect->ActiveSelf()) return;
    effect->SetActive(true);
    Invoke(kInActiveLvUpEft, kLvUpEftTime, &CGameUI::InActiveLvUpEft);
}

void CGameUI::InActiveLvUpEft() { Show(lvUpEft, false); }

void CGameUI::SetHeroDieEft() { ShowNotice(heroDieEffect); }

// Shown where the layout puts it, from its start again when already showing.
void CGameUI::ShowBoosterNotice(int gemsSpent) {
    // Made at the first renewal and kept for later ones. If the template is empty, the renewal
    // goes untold.
    if (!boosterNotice && boosterNoticeRes)
        boosterNotice = boosterNoticeRes->Instantiate(GetWorld(), &Owner());
    GameObject* notice = boosterNotice.Get();
    if (notice == nullptr) return;
    // The text is replaced before the restart, so the notice reappears with the new gem count
    // already in it.
    SetChildLabel(notice, CDataBase::GetText("boosterrenewedmsg", {gemsSpent}));
    notice->SetActive(false);
    notice->SetActive(true);
}

void CGameUI::SetHeroArtifactReviveEft() { ShowNotice(heroArtifactReviveEffect); }

void CGameUI::Missing(std::string_view what) {
    // Only logs, so callers must return by themselves afterwards.
    Log::Write(std::string(what) + " is not available yet");
}

}  // namespace gs
