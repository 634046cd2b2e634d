// The battle HUD's artifact tab: the draw button with its growing price, the owned/total counter,
// and the draw itself.
#include "battle/GameCenterLink.h"
#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/resources/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/util/NumberFormat.h"
#include "engine/util/Random.h"
#include "ui/battle/CArtifactItem.h"
#include "ui/battle/CEftGetArtifact.h"
#include "ui/battle/CGameUI.h"
#include "ui/battle/HudWidgets.h"

namespace gs {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr int kFirstDrawPrice = 10;
constexpr int kDrawPriceStep = 15;  // more for each artifact owned
constexpr int kDrawTries = 3000;
constexpr double kDrawNoticeTime = 2.1;

// Artifacts with another getStyle never come from the draw, and they count in neither number of
// the owned/total counter.
bool Drawable(const CArtifactData& data) { return data.getStyle == 0; }

// Ownership goes by the artifact's id, not by its place in the table.
bool Owned(const CArtifactData& data) { return CCommon::GetArtifactByID(data.id) != nullptr; }

// The table entry of one uniform pick among all, when it may be drawn and is not owned yet.
const CArtifactData* PickNewArtifact() {
    const auto& table = CDataBase::artifact();
    if (table.empty()) return nullptr;
    const CArtifactData& pick =
        table[static_cast<size_t>(Random::Game().Range(0, static_cast<int>(table.size())))];
    // The result points into the table itself, which lets OnRandomArtifact work out the index by
    // subtraction. nullptr covers both an empty table and an unsuitable pick, so the caller simply
    // tries again.
    return Drawable(pick) && !Owned(pick) ? &pick : nullptr;
}

}  // namespace

void CGameUI::UpdateArtifact() {
    for (const ComponentRef<CArtifactItem>& ref : artifactListItem) {
        CArtifactItem* row = ref.Get();
        if (row == nullptr) continue;
        // The row's artifactIndex is a place in the table, and at() throws if it is out of range.
        const CArtifactData& data =
            CDataBase::artifact().at(static_cast<size_t>(row->artifactIndex));
        const CArtifact* owned = CCommon::GetArtifactByID(data.id);
        // Level 0 tells the row that the artifact is not owned; a drawn one starts at level 1.
        row->UpdateArtifactData(CDataBase::GetText(data.nameTextCode),
                                owned != nullptr ? owned->level : 0, data.maxLevel);
    }
    // Counts everything in artifactList, drawable or not. With none owned the price is 10, with
    // three it is 10 + 15 * 3 = 55, and with seventy it is 1060, shown as "1,060".
    artifactGemNeed =
        kFirstDrawPrice + kDrawPriceStep * static_cast<int>(CCommon::artifactList.size());
    hud::SetText(getArtifactBtnPrice,
                 FormatNumber(static_cast<long long>(artifactGemNeed), "#,##0"));
}

void CGameUI::SetArtifactQnty() {
    int total = 0, owned = 0;
    for (const CArtifactData& data : CDataBase::artifact()) {
        if (!Drawable(data)) continue;
        ++total;
        owned += Owned(data) ? 1 : 0;
    }
    hud::SetText(getArtifactQntyTxt,
                 "(" + std::to_string(owned) + "/" + std::to_string(total) + ")");
}

bool CGameUI::IsGetAllArtifact() const {
    // Stops at the first drawable artifact still missing. A table without drawable entries counts
    // as complete.
    for (const CArtifactData& data : CDataBase::artifact()) {
        if (Drawable(data) && !Owned(data)) return false;
    }
    return true;
}

void CGameUI::SetEnableGetArtifactBtn(bool enabled) {
    GameObject* button = getArtifactBtn.Get();
    if (auto* press = button != nullptr ? button->GetComponent<UIButton>() : nullptr)
        press->SetInteractable(enabled);
}

void CGameUI::UpdateArtifactDrawBtn() {
    UILabel* caption = hud::ChildLabel(getArtifactBtn.Get());
    // Gems equal to the price are enough. This branch leaves before the ownership scan and does
    // not touch the button's visibility, which is settled below once the price can be paid.
    if (CCommon::curGem < artifactGemNeed) {
        SetEnableGetArtifactBtn(false);
        if (caption != nullptr) caption->SetColor(kRed);
        return;
    }
    if (caption != nullptr) caption->SetColor(kWhite);
    const bool allOwned = IsGetAllArtifact();
    SetEnableGetArtifactBtn(!allOwned);
    hud::Show(getArtifactBtn, !allOwned);
}

void CGameUI::OnRandomArtifact() {
    GameCenterLink::UnlockAchievement("artifact");
    // The refresh disables the button below the price; a press that still arrives buys nothing.
    if (CCommon::curGem < artifactGemNeed) return;
    // Redrawing until a pick fits gives each remaining artifact the same chance. The limit ends
    // the loop when nothing is left to draw, and then no gems are taken. With one of 50 left, a
    // try succeeds once in 50 on average, so 3000 tries practically always find it.
    for (int attempt = 0; attempt < kDrawTries; ++attempt) {
        const CArtifactData* pick = PickNewArtifact();
        if (pick == nullptr) continue;
        // The artifact is added and paid for before Save, so both are saved together. The price is
        // the one worked out before the list grew: with 100 gems and two owned, 40 are taken and
        // 60 remain.
        CCommon::artifactList.push_back({pick->id, 1});
        CCommon::curGem -= artifactGemNeed;
        CCommon::Calc();
        CCommon::Save();
        ShowArtifactGot(static_cast<int>(pick - CDataBase::artifact().data()));
        // Has to follow the push, since the price depends on the list's size: in the same example
        // the next draw costs 55.
        UpdateArtifact();
        SetArtifactQnty();
        return;
    }
}

// The notice of a draw, under the UI camera, gone after 2.1 s.
void CGameUI::ShowArtifactGot(int artifactIndex) {
    GameObject* camera = GetWorld().Find("UI Root/Camera");
    // The draw is already paid and saved by now, so a missing template or camera costs the player
    // just the notice.
    if (!getArtifactEftRes || camera == nullptr) return;
    GameObject& notice = getArtifactEftRes->Instantiate(GetWorld(), camera);
    notice.SetLocalPosition({0, 0, 0});
    notice.SetLocalScale({1, 1});
    GetWorld().Destroy(notice, kDrawNoticeTime);
    const CArtifactData& data = CDataBase::artifact().at(static_cast<size_t>(artifactIndex));
    if (auto* effect = notice.GetComponent<CEftGetArtifact>())
        effect->SetArtifactData(CDataBase::GetText(data.nameTextCode),
                                artifactSprSheet[data.iconIdx]);
}

}  // namespace gs
