// The battle HUD's hero list and the selected hero's active-skill buttons.
#include <string>
#include <vector>

#include "core/CCommon.h"
#include "core/SkillValue.h"
#include "data/CDataBase.h"
#include "engine/resources/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UITable.h"
#include "ui/battle/CGameHeroInfo.h"
#include "ui/battle/CGameUI.h"
#include "ui/battle/CKeyShortcut.h"
#include "ui/battle/CUseSkillBtn.h"
#include "ui/battle/HeroPanelText.h"

namespace gs {
namespace {

constexpr int kUseSkillButtons = 4;
constexpr float kUseSkillSpacing = 144;
constexpr float kUseSkillFirstX = -216;

// Button num answers to the key setting keys.skill<num + 1>.
void NumberSkillKey(const GameObject& made, int num) {
    GameObject* button = made.FindChild("Button");
    if (auto* key = button != nullptr ? button->GetComponent<CKeyShortcut>() : nullptr)
        key->action = "skill" + std::to_string(num + 1);
}

}  // namespace

void CGameUI::MakeHeroList() {
    for (size_t num = 0; num < CDataBase::hero().size(); ++num)
        AddHeroListItem(static_cast<int>(num));
    for (int num = 0; num < kUseSkillButtons; ++num) AddUseSkillItem(num);
}

void CGameUI::AddHeroListItem(int num) {
    UITable* table = heroListTable.Get();
    if (!heroListItemRes || table == nullptr) return;
    const CHeroData& data = CDataBase::hero().at(static_cast<size_t>(num));
    GameObject& row = heroListItemRes->Instantiate(GetWorld(), &table->Owner());
    row.SetName("Hero" + std::to_string(num));
    row.SetLocalPosition({0, 0, 0});
    row.SetLocalScale({1, 1});
    CGameHeroInfo* info = row.GetComponent<CGameHeroInfo>();
    if (info == nullptr) return;
    info->SetHeroIndex(num);
    info->SetActiveHeroInfo(heroSprSheet[data.iconIndex], CDataBase::GetText(data.nameTextID),
                            CDataBase::GetText(data.descTextID));
    info->SetHeroColor(HeroNameColor(num));
    info->MakeSkillRows();
    heroListItem.emplace_back(info);
    table->Reposition();
}

// Button num fires skill slot num + 1 of the selected hero (slot 0 is its passive skill).
void CGameUI::AddUseSkillItem(int num) {
    GameObject* parent = useSkillBg.Get();
    if (!useSkillItemRes || parent == nullptr) return;
    const int slot = num + 1;
    const CSkillData* skill = SkillOfSlot(CCommon::curSelectedHeroIndex, slot);
    if (skill == nullptr) return;
    GameObject& made = useSkillItemRes->Instantiate(GetWorld(), parent);
    made.SetName("Skill" + std::to_string(slot));
    made.SetLocalPosition({static_cast<float>(num) * kUseSkillSpacing + kUseSkillFirstX, 0, 0});
    made.SetLocalScale({1, 1});
    CUseSkillBtn* button = made.GetComponent<CUseSkillBtn>();
    if (button == nullptr) return;
    button->SetSkill(slot, skillIconSprSheet[skill->iconIndex]);
    NumberSkillKey(made, num);
    useSkillItem.emplace_back(button);
    const CPlayerHero& selected =
        CCommon::hero.at(static_cast<size_t>(CCommon::curSelectedHeroIndex));
    made.SetActive(selected.skillLevel[static_cast<size_t>(slot)] > 0);
}

// The old buttons go at the end of the frame; until then they are hidden and out of useSkillBg,
// so the new buttons are the only ones found under their names.
void CGameUI::DeleteUseSkill() {
    useSkillItem.clear();
    GameObject* parent = useSkillBg.Get();
    if (parent == nullptr) return;
    const std::vector<GameObject*> children = parent->Children();
    for (GameObject* child : children) {
        child->SetActive(false);
        child->SetParent(nullptr);
        GetWorld().Destroy(*child);
    }
}

void CGameUI::RebuildUseSkill() {
    DeleteUseSkill();
    for (int num = 0; num < kUseSkillButtons; ++num) AddUseSkillItem(num);
}

}  // namespace gs
