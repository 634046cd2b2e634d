/*
 * Derives a shop row's name, info, price and button action from one number, the row's index.
 * MakeItems builds the rows and ties that number to each button, and FillItems writes the texts
 * and prices into the same rows and can be called again on them. Advert points are spent in
 * ExchangeAdvertPoints, which makes its checks before it changes the balance or adds gems.
 */
#include "ui/battle/ShopSlots.h"

#include "core/AdvertCreditTarget.h"
#include "core/CCommon.h"
#include "core/CdkeyReward.h"
#include "core/NumberNotation.h"
#include "data/CDataBase.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/util/Log.h"
#include "ui/battle/CShopItem.h"
#include "ui/battle/HudWidgets.h"
#include "ui/panels/GiftBoxPanel.h"

namespace gs::shop {
namespace {

constexpr std::string_view kNameText = "uishopitemname";  // followed by slot + 2
constexpr int kNameTextOffset = 2;
constexpr std::string_view kGoldSeparator = " : ";
constexpr std::string_view kExchangeInfoText = "uishopgetgems";         // "{0}" the gems
constexpr std::string_view kLastExchangeInfoText = "uishopiteminfo10";  // gems, then points
constexpr int kAutoFairyPrice = 30, kGoldPrice = 10;

Decimal PriceOfSlot(int num) {
    switch (num) {
        case kAutoFairySlot:
            return kAutoFairyPrice;
        case kGoldSlot:
            return kGoldPrice;
        default:
            return 0;
    }
}

}  // namespace

// The text ids run two ahead of the slots: slot 0 reads "uishopitemname2".
std::string NameOfSlot(int num) {
    return CDataBase::GetText(std::string(kNameText) + std::to_string(num + kNameTextOffset));
}

std::string InfoOfSlot(int num, const Decimal& goldBuyValue) {
    switch (num) {
        case kAutoFairySlot:
            return CDataBase::GetText("uishopiteminfo2");
        case kGoldSlot:
            return CDataBase::GetText("uishopiteminfo3") + std::string(kGoldSeparator) +
                   CCommon::NumberToString(goldBuyValue);
        case kSpeedBoosterSlot:
            return CDataBase::GetText("uishopiteminfo4");
        case kExpBoosterSlot:
            return CDataBase::GetText("uishopiteminfo6");
        default:
            break;
    }
    // Slots 4 to 7 name only the gems (slot 4 gives 200), while slot 8 passes 6000 gems and then
    // 140 points. A number without an exchange gets an empty string.
    const Exchange* exchange = ExchangeOfSlot(num);
    if (exchange == nullptr) return {};
    if (num < kFirstExchangeSlot + kPricedExchanges)
        return CDataBase::GetText(kExchangeInfoText, {exchange->gems});
    return CDataBase::GetText(kLastExchangeInfoText, {exchange->gems, exchange->points});
}

const Exchange* ExchangeOfSlot(int num) {
    const int index = num - kFirstExchangeSlot;
    if (index < 0 || index >= static_cast<int>(std::size(kExchanges))) return nullptr;
    return &kExchanges[index];
}

int GemsForAdvertPoints(int points) {
    // The match is exact: 30 points give 1440 gems, 31 give 0.
    for (const Exchange& exchange : kExchanges)
        if (exchange.points == points) return exchange.gems;
    return 0;
}

std::vector<ComponentRef<CShopItem>> MakeItems(const PrefabRef& row,
                                               const ComponentRef<UIGrid>& grid,
                                               std::span<const std::string> icons,
                                               const std::function<void(int)>& press) {
    std::vector<ComponentRef<CShopItem>> items;
    for (size_t i = 0; i < icons.size(); ++i) {
        const int num = static_cast<int>(i);
        CShopItem* item = hud::MakeRow<CShopItem>(row, grid, num);
        // Stopping at the first row that cannot be made may leave fewer items than icons, but an
        // item's index still equals its slot number.
        if (item == nullptr) break;
        item->SetIcon(icons[i]);
        // Both values are copied into the handler, which runs after this function has returned,
        // when references to them could dangle.
        if (UIButton* button = item->buyBtn.Get())
            button->onClick.Add([press, num] { press(num); });
        items.emplace_back(item);
    }
    if (UIGrid* parent = grid.Get()) parent->Reposition();
    return items;
}

void FillItems(std::span<const ComponentRef<CShopItem>> items, const Decimal& goldBuyValue) {
    const CShopItem::TextInputs inputs{CDataBase::TextRevision(), CurrentNumberNotation(),
                                       goldBuyValue};
    for (size_t i = 0; i < items.size(); ++i) {
        CShopItem* item = items[i].Get();
        // Skipping an empty entry does not renumber the rows behind it, since the number comes
        // from the position.
        if (item == nullptr) continue;
        const int num = static_cast<int>(i);
        item->ShowData(num, inputs);
        item->SetPrice(PriceOfSlot(num), num);
        item->ActiveGemSpr(num < kFirstExchangeSlot);
    }
}

void BuyTimeBooster() {
    CCommon::BuyTimeBoost(kSpeedBoostFactor);
    AdvertCreditTarget::Add();
}

void BuyExpBooster() {
    CCommon::BuyExpBoost();
    AdvertCreditTarget::Add();
}

bool ExchangeAdvertPoints(World& world, int points) {
    // This has to come before the balance test: -5 would pass it, and held - points would then be
    // larger than held.
    if (points <= 0) {
        Log::Write("advert-point exchange refused: " + std::to_string(points) + " points");
        return false;
    }
    const int held = PlayerPrefs::GetInt(kAdvertPointsKey, 0);
    if (held < points) {
        Log::Write("广告积分不足");
        GiftBoxPanel::OpenNoCredits(world);
        return false;
    }
    // The box is handed the remainder directly because the preference still holds the old count
    // here. With 35 held and 30 spent it gets 5, then 5 is stored and 1440 gems are added.
    if (CdkeyReward* box = CdkeyReward::instance) box->refresh_ui(held - points);
    PlayerPrefs::SetInt(kAdvertPointsKey, held - points);
    CCommon::AddGems(GemsForAdvertPoints(points));
    CCommon::Save();
    return true;
}

}  // namespace gs::shop
