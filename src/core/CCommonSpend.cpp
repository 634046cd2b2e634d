// Gem purchases of the shop and the battle screen (gold, experience boost, speed boost, automatic
// fairy) and the speed factor of the speed boost.
#include <algorithm>
#include <limits>

#include "core/CCommon.h"
#include "core/DecimalMath.h"
#include "core/SpeedLimits.h"
#include "engine/util/SameInputs.h"

namespace gs {
namespace {

constexpr int kGoldPriceGems = 10;
constexpr int kExpBoostPriceGems = 10;
constexpr int kAutoFairyPriceGems = 30;
constexpr float kExpBoostSeconds = 1800;
constexpr float kTimeBoostSeconds = 3600;
constexpr float kAutoFairySeconds = 3600;

}  // namespace

// Worked out again only when the cleared floors or the base value changed: the shop asks on
// every refresh.
Decimal CCommon::GetGoldBuyValue() {
    static SameInputs<int, Decimal> inputs;
    static Decimal value;
    const int cleared = GetCleardFloor();
    if (inputs.Holds(cleared, goldBuyValue)) return value;
    const Decimal floors = cleared;
    static const Decimal kTen = 10;
    const Decimal growth = Decimal::SaturatingMul(floors, floors / kTen);
    value = Decimal::SaturatingAdd(Decimal::SaturatingMul(growth, goldBuyValue), goldBuyValue);
    inputs.Keep(cleared, goldBuyValue);
    return value;
}

void CCommon::AddGems(int gems) {
    const long long sum = static_cast<long long>(curGem) + gems;
    curGem = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
}

void CCommon::BuyGold() {
    if (curGem < kGoldPriceGems) return;
    curGold = Decimal::SaturatingAdd(curGold, GetGoldBuyValue());
    if (curGold.IsSaturated()) LogSaturatedOnce("curGold");
    curGem -= kGoldPriceGems;
    Save();
}

bool CCommon::CanBuyExpBoost() { return curGem >= kExpBoostPriceGems && boostExpTime <= 0; }

void CCommon::BuyExpBoost() {
    if (!CanBuyExpBoost()) return;
    boostExpTime = kExpBoostSeconds;
    curGem -= kExpBoostPriceGems;
    Save();
}

bool CCommon::CanBuyTimeBoost() { return boostSpeedTime <= 0; }

void CCommon::BuyTimeBoost(float multi) {
    if (!CanBuyTimeBoost() || !IsPlayableSpeed(multi)) return;
    boostSpeedTime = kTimeBoostSeconds;
    boostSpeedTimeMulti = multi;
    Save();
}

void CCommon::BuyAutoFairy() {
    if (curGem < kAutoFairyPriceGems || boostFairyTime > 0) return;
    boostFairyTime += kAutoFairySeconds;
    curGem -= kAutoFairyPriceGems;
    Save();
}

void CCommon::SpeedChange(int speed) {
    const auto factor = static_cast<float>(speed);
    if (IsPlayableSpeed(factor)) boostSpeedTimeMulti = factor;
}

}  // namespace gs
