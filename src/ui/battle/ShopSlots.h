#pragma once
// The shop's slots and rules, shared by the battle HUD's shop tab and the lobby's shop pop: what
// each slot shows and costs, the purchases behind its button and the exchange of advert points
// (the preference integer "dollar") for gems. Each screen makes one CShopItem row per slot icon
// its layout lists and binds the row's button to its own handler of that slot.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/PrefabRef.h"
#include "engine/scene/ObjectRef.h"
#include "engine/util/Decimal.h"

namespace gs {

class CShopItem;
class UIGrid;
class World;

namespace shop {

inline constexpr std::string_view kAdvertPointsKey = "dollar";
inline constexpr int kAutoFairySlot = 0, kGoldSlot = 1, kSpeedBoosterSlot = 2, kExpBoosterSlot = 3;
inline constexpr int kFirstExchangeSlot = 4;  // slots from here on exchange advert points
inline constexpr int kRefreshedSlots = 6;     // slots 0-5 follow the gems every frame

// One advert-point exchange: points spent, gems paid.
struct Exchange {
    int points;
    int gems;
};
// The exchanges of slots 4, 5, ... in order; the last one has no price label of its own.
inline constexpr Exchange kExchanges[] = {{5, 200}, {10, 420}, {30, 1440}, {50, 2700}, {140, 6000}};
inline constexpr int kPricedExchanges = 4;  // slots 4-7 show their point cost
inline constexpr float kSpeedBoostFactor = 2;

// The exchange of slot `num`, or nullptr for a purchase slot or a number past the table.
const Exchange* ExchangeOfSlot(int num);
// Gems paid for `points` advert points: only the exchanges of the table pay.
int GemsForAdvertPoints(int points);

// Slot `num`'s name, and its info (the gold slot tells `goldBuyValue`).
std::string NameOfSlot(int num);
std::string InfoOfSlot(int num, const Decimal& goldBuyValue);

// One row per icon under `grid`, named "ShopItem0", "ShopItem1", ...; `press(num)` runs when the
// button of row num is pressed.
std::vector<ComponentRef<CShopItem>> MakeItems(const PrefabRef& row,
                                               const ComponentRef<UIGrid>& grid,
                                               std::span<const std::string> icons,
                                               const std::function<void(int)>& press);
// Every slot's name, info and price in the current language (SetShopBtn); `goldBuyValue` is
// CCommon::GetGoldBuyValue() of now.
void FillItems(std::span<const ComponentRef<CShopItem>> items, const Decimal& goldBuyValue);

// The speed and experience boosters as the shop sells them: bought, then one advert credit.
void BuyTimeBooster();
void BuyExpBooster();
// Spends `points` advert points on gems and saves; with too few points logs "广告积分不足"
// and opens the gift box's not-enough-points panel instead. A count of 0 or below is refused
// (logged), so that no exchange can add points. True when the exchange took place.
bool ExchangeAdvertPoints(World& world, int points);

// Runs the handler of slot `num` on `screen` (the HUD or the lobby pop, which name them alike).
template <class Screen>
void PressSlot(Screen& screen, int num) {
    switch (num) {
        case kAutoFairySlot:
            screen.OnBuyAutoFairyBtn();
            return;
        case kGoldSlot:
            screen.OnBuyGoldBtn();
            return;
        case kSpeedBoosterSlot:
            screen.OnBuyTimeBoosterBtn();
            return;
        case kExpBoosterSlot:
            screen.OnBuyExpBoosterBtn();
            return;
        default:
            if (const Exchange* exchange = ExchangeOfSlot(num))
                screen.buy_gem_for_ad_count(exchange->points);
    }
}

}  // namespace shop
}  // namespace gs
