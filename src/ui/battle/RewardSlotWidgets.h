#pragma once
// The reward slots the result screen and the boss-tower rows share: below a panel, children
// "reward_1" … "reward_3", each with an "icon" sprite and a "Label".
#include <array>
#include <string_view>

#include "core/BattleResult.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class GameObject;
class UILabel;
class UISprite;

using RewardIcons = std::array<ComponentRef<UISprite>, battle_result::kSlots>;
using RewardLabels = std::array<ComponentRef<UILabel>, battle_result::kSlots>;

// The slots' widgets below `owner`'s child `panel` ("Anchor/Panel/reward"); missing ones stay null.
void FindRewardSlots(const GameObject& owner, std::string_view panel, RewardIcons& icons,
                     RewardLabels& labels);
// Shows one slot: its icon at its size and its text.
void ShowRewardSlot(const CRewardData& reward, const ComponentRef<UISprite>& icon,
                    const ComponentRef<UILabel>& label);

}  // namespace gs
