#pragma once
// Drops gold and gems where monsters die. A drop's value is raised by the difficulty and the gold
// skill and split over one to three coins; bigger drops use fewer coins of bigger kinds. Drops far
// from the view are credited at once instead of shown.
#include <array>
#include <string_view>

#include "battle/CBattleService.h"
#include "engine/resources/PrefabRef.h"
#include "engine/scene/Math.h"
#include "engine/util/Decimal.h"

namespace gs {

class CItemManager : public CBattleService<CItemManager> {
  public:
    static constexpr std::string_view kObjectName = "ItemManager";
    static constexpr size_t kCoinKinds = 4;  // templates 0..3 are coins, 4 is the gem
    static constexpr size_t kGem = 4;
    // The coin templates from smallest to biggest, then the gem.
    static const std::array<std::string_view, kCoinKinds + 1> kTemplatePaths;
    static constexpr float kCoinZ = -5;
    static constexpr float kGemZ = -6;
    static constexpr float kBuyDropY = 2.5f;

    Decimal buyGoldData = 0;

    // Gold worth `value` (before the difficulty and gold-skill factors) dropped at `pos`.
    void CreateGold(Vec3 pos, Decimal value);
    // One gem dropped at `pos`.
    void CreateGem(Vec3 pos);
    // Drop helpers for bought currency (not used by the battle itself).
    void BuyGem(int cnt);
    void BuyGold();
    void CalcBuyGoldData();

    // How a drop is split: `count` coins of template `kind`.
    struct CoinSplit {
        size_t kind = 0;
        int count = 1;
    };
    // n = value / per + 1, divided by `divisor` while above `most` (at most three times); the
    // count is n kept within [1, maxCount].
    static CoinSplit Split(const Decimal& value, int per, int most, int divisor, int maxCount);

    // Credits collected gold, held at the largest number (logged once) instead of overflowing.
    static void AddGold(const Decimal& value);
    // Credits the whole part of `value` as gems, held at the largest int.
    static void AddGems(const Decimal& value);

  protected:
    void Awake() override;

  private:
    void DropCoins(const CoinSplit& split, Vec3 pos, const Decimal& total);

    std::array<PrefabRef, kCoinKinds + 1> goldObj;
};

}  // namespace gs
