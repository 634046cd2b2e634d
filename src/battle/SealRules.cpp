/*
 * Works out a seal's price from the coin drop at the last floor it would cover, decides the offer
 * by comparing floors, and carries out the purchase at a price the caller has worked out.
 */
#include "battle/SealRules.h"

#include "battle/CGameMode.h"
#include "battle/GameCenterLink.h"
#include "core/CCommon.h"
#include "core/CdkeyReward.h"

namespace gs {
namespace {

// Written with one decimal, as the price's scale follows them.
const Decimal& DifficultyFactor(enumDifficulty difficulty) {
    static const Decimal kEasy = Decimal::Parse("1.0");
    static const Decimal kNormal = Decimal::Parse("3.0");
    static const Decimal kHard = Decimal::Parse("6.0");
    switch (difficulty) {
        case enumDifficulty::normal:
            return kNormal;
        case enumDifficulty::hard:
            return kHard;
        case enumDifficulty::easy:
            break;
    }
    return kEasy;
}

}  // namespace

Decimal SealPrice(const CGameMode& battle, int sealedFloor, enumDifficulty difficulty) {
    static const Decimal kPerCoin = 2000;
    const Decimal level = battle.GetMonsterLevelByFloor(sealedFloor + kSealFloors);
    const Decimal coins = Decimal::SaturatingMul(CGameMode::GetCoinDropByLevel(level), kPerCoin);
    return Decimal::SaturatingMul(coins, DifficultyFactor(difficulty));
}

bool SealOffered(int reachedFloor, int sealedFloor, int topFloor) {
    // With no floor sealed this is 21: reaching 21 brings the offer, reaching 20 does not, and a
    // tower whose top is 21 gives none.
    const int firstAbove = sealedFloor + kSealFloors + 1;
    return reachedFloor >= firstAbove && topFloor != firstAbove;
}

bool SealableTower(int towerIdx) { return towerIdx < kFirstUnsealableTower; }

bool PaySeal(CGameMode& battle, const Decimal& price) {
    if (!CCommon::CanAfford(price)) return false;
    if (CdkeyReward::auto_seal_toggle_bool && CCommon::curGem >= kAutoSealGems)
        CCommon::curGem -= kAutoSealGems;
    GameCenterLink::UnlockAchievement("seal");
    // Paid before sealing because Seal saves, and the save has to hold the reduced gold and gems.
    CCommon::curGold -= price;
    battle.Seal();  // saves
    return true;
}

}  // namespace gs
