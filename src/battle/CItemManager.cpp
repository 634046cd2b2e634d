/*
 * Turns amounts of gold and gems into pooled objects that carry their worth. For gold, Split picks
 * a coin kind and a count, and DropCoins sends each coin an equal share by message. Gold dropped
 * out of view skips the coins and goes straight to AddGold. Awake has to load the templates before
 * anything can be dropped.
 */
#include "battle/CItemManager.h"

#include <algorithm>
#include <limits>

#include "battle/CBehaviour.h"
#include "battle/CObjectPool.h"
#include "battle/MainCamera.h"
#include "core/CCommon.h"
#include "core/DecimalMath.h"
#include "engine/resources/Resources.h"

namespace gs {
namespace {

constexpr int kMaxDivisions = 3;

// The difficulty's drop factor.
Decimal DifficultyFactor() {
    switch (CCommon::difficulty) {
        case enumDifficulty::hard:
            return 6;
        case enumDifficulty::normal:
            return 3;
        case enumDifficulty::easy:
            break;
    }
    return 1;
}

}  // namespace

const std::array<std::string_view, CItemManager::kCoinKinds + 1> CItemManager::kTemplatePaths = {
    "Prefabs/Gold/coin_0", "Prefabs/Gold/coin_1", "Prefabs/Gold/coin_2",
    "Prefabs/Gold/coin_3", "Prefabs/Gold/gem",
};

void CItemManager::Awake() {
    for (size_t i = 0; i < goldObj.size(); ++i) goldObj[i] = Resources::Load(kTemplatePaths[i]);
}

void CItemManager::CreateGold(Vec3 pos, Decimal value) {
    value = Decimal::SaturatingMul(value, DifficultyFactor());
    const Decimal skill = CCommon::GetPassiveSkillCodeValue("gold");
    // The skill is a percentage on top of the difficulty factor: 50 multiplies the value by 1.5.
    value = Decimal::SaturatingMul(value, Decimal::One + skill / 100);
    if (MainCamera::IsOutOfView(pos.y)) {
        AddGold(value);
        return;
    }
    // A value of 18000 gives n = 61, which is above 3 and is divided once by 20: three coins of
    // kind 1, worth 6000 each.
    DropCoins(Split(value, 300, 3, 20, 3), {pos.x, pos.y, kCoinZ}, value);
}

void CItemManager::CreateGem(Vec3 pos) {
    GameObject& gem = CObjectPool::Instance().GetObject(goldObj[kGem], {pos.x, pos.y, kGemZ});
    SendMessageTo(gem, kSetGold, Decimal::One);
}

void CItemManager::BuyGem(int cnt) {
    for (int i = 0; i < cnt; ++i) CreateGem({0, kBuyDropY, kCoinZ});
}

void CItemManager::CalcBuyGoldData() { buyGoldData = 10'000'000; }

void CItemManager::BuyGold() {
    const float cameraX = MainCamera::Position().value_or(Vec3{}).x;
    // With 10,000,000 n starts at 100001 and is divided three times down to 100: a hundred coins
    // of kind 3, worth 100,000 each.
    DropCoins(Split(buyGoldData, 100, 5, 10, 100), {cameraX, kBuyDropY, kCoinZ}, buyGoldData);
}

CItemManager::CoinSplit CItemManager::Split(const Decimal& value, int per, int most, int divisor,
                                            int maxCount) {
    Decimal n = Decimal::Truncate(value / per) + 1;
    CoinSplit split;
    // The limit on divisions also keeps kind at 3 or below; one more step would select the gem
    // template.
    while (n > most && split.kind < kMaxDivisions) {
        n = Decimal::Truncate(n / divisor);
        ++split.kind;
    }
    // Division can bring n down to 0, as with 11 / 20. The lower bound of 1 keeps the drop from
    // vanishing and DropCoins from dividing by zero.
    split.count = static_cast<int>(std::clamp<int64_t>(ClampToInt64(n), 1, maxCount));
    return split;
}

void CItemManager::DropCoins(const CoinSplit& split, Vec3 pos, const Decimal& total) {
    const Decimal each = total / split.count;
    CObjectPool& pool = CObjectPool::Instance();
    for (int i = 0; i < split.count; ++i) {
        SendMessageTo(pool.GetObject(goldObj[split.kind], pos), kSetGold, each);
    }
}

void CItemManager::AddGold(const Decimal& value) {
    CCommon::curGold = Decimal::SaturatingAdd(CCommon::curGold, value);
    if (CCommon::curGold.IsSaturated()) LogSaturatedOnce("gold");
}

void CItemManager::AddGems(const Decimal& value) {
    constexpr int64_t kLeast = std::numeric_limits<int>::min();
    constexpr int64_t kMost = std::numeric_limits<int>::max();
    const int64_t sum =
        std::clamp<int64_t>(int64_t{CCommon::curGem} + ClampToInt64(value), kLeast, kMost);
    CCommon::curGem = static_cast<int>(sum);
}

}  // namespace gs
