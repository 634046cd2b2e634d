// The hint to send the hero: shown in a battle with no hero on the field, gone while one fights
// or while a fallen one's cool-down runs, back once the cool-down is over, gone at the battle's
// end.
#include <gtest/gtest.h>

#include "BattleScreenTest.h"
#include "battle/BattleContext.h"
#include "battle/HeroPlacement.h"
#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "ui/battle/CPlaceHeroHint.h"

namespace gs::test {
namespace {

class PlaceHeroHintTest : public BattleScreenTest {
  protected:
    bool HintShown() { return Shown("PlaceHeroHint/Bubble"); }
    CPlayerHero& Selected() {
        return CCommon::hero[static_cast<size_t>(CCommon::curSelectedHeroIndex)];
    }
};

TEST_F(PlaceHeroHintTest, ShownWhileNoHeroIsOnTheFieldAndOneMayBeSent) {
    EnterHud();
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(Text("PlaceHeroHint/Bubble/Text"), CDataBase::GetText(CPlaceHeroHint::kTextId));

    BattleContext& battle = BattleContext::Of(GetWorld());
    HeroPlacement::SetHero(battle, 1, {0, 0});
    ASSERT_NE(battle.HeroObject(), nullptr);
    Refresh();
    EXPECT_FALSE(HintShown());

    // The hero falls: its object goes out and its death cool-down runs.
    Selected().coolTime = Decimal(kFixedTicks) + Decimal(100'000'000);  // 10 s of device ticks
    battle.HeroObject()->SetActive(false);
    CCommon::jumpCoolTime = 0;
    Refresh();
    EXPECT_FALSE(HintShown()) << "no hero may be sent during the death cool-down";

    Selected().coolTime = Decimal(kFixedTicks) - Decimal(1);
    Refresh();
    EXPECT_TRUE(HintShown());

    CCommon::isClear = true;  // the battle is over: nobody is sent any more
    Refresh();
    EXPECT_FALSE(HintShown());
}

}  // namespace
}  // namespace gs::test
