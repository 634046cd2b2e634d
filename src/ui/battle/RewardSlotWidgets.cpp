/*
 * Resolves the reward widgets by path and fills them afterwards: FindRewardSlots stores a sprite
 * and a label reference for each slot, and ShowRewardSlot writes one reward through such a pair,
 * leaving out the icon when its reference is null.
 */
#include "ui/battle/RewardSlotWidgets.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/battle/HudWidgets.h"

namespace gs {
namespace {

// The arrays count slots from 0 and the layout from 1: panel "Anchor/Panel/reward", slot 0 and
// part "icon" give "Anchor/Panel/reward/reward_1/icon".
std::string SlotPath(std::string_view panel, size_t slot, std::string_view part) {
    return std::string(panel) + "/reward_" + std::to_string(slot + 1) + "/" + std::string(part);
}

}  // namespace

void FindRewardSlots(const GameObject& owner, std::string_view panel, RewardIcons& icons,
                     RewardLabels& labels) {
    for (size_t slot = 0; slot < icons.size(); ++slot) {
        if (GameObject* icon = owner.FindChild(SlotPath(panel, slot, "icon")))
            icons[slot] = icon->GetComponent<UISprite>();
        if (GameObject* label = owner.FindChild(SlotPath(panel, slot, "Label")))
            labels[slot] = label->GetComponent<UILabel>();
    }
}

void ShowRewardSlot(const CRewardData& reward, const ComponentRef<UISprite>& icon,
                    const ComponentRef<UILabel>& label) {
    if (UISprite* sprite = icon.Get()) {
        sprite->sprite = reward.iconName;
        sprite->size = {reward.size[0], reward.size[1]};
    }
    hud::SetText(label, reward.rewardTxt);
}

}  // namespace gs
