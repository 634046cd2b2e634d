// The rolling snowball in a small World: it runs over a row of soldiers, striking each and
// shrinking by a fifth each time, and melts at the sixth.
#include <gtest/gtest.h>

#include <vector>

#include "battle/BulletTestWorld.h"
#include "battle/CSnowBullet.h"

namespace gs::test {
namespace {

class Snowball : public BulletTestWorld {
  protected:
    // Soldiers standing in a row on floor 1, 0.7 apart from x = -1.5.
    std::vector<CUnitPlayer*> Row(int count) {
        std::vector<CUnitPlayer*> row;
        for (int i = 0; i < count; ++i) {
            CUnitPlayer& soldier = MakeSoldier(1, {.maxHP = 1000, .moveSpeed = 0});
            soldier.position = {-1.5f + 0.7f * static_cast<float>(i), CUnitPlayer::FloorLineY(1),
                                0};
            row.push_back(&soldier);
        }
        Step(1);  // the soldiers take their places
        return row;
    }

    static int Struck(const std::vector<CUnitPlayer*>& row) {
        int struck = 0;
        for (const CUnitPlayer* soldier : row) struck += soldier->curHP < soldier->maxHP ? 1 : 0;
        return struck;
    }
};

TEST_F(Snowball, ShrinksWithEveryUnitItRunsOverAndMeltsAtTheSixth) {
    const std::vector<CUnitPlayer*> row = Row(7);
    UnitServices::BulletShot shot = Shot(20, 1, false);
    shot.pierce = true;
    // Rolling at a height inside the soldiers' boxes, so even a sliver of a ball touches them.
    CBullet& fired = Fire(kSnowball, {-2.8f, CUnitPlayer::FloorLineY(1) + 0.3f, 0}, shot);
    auto& snowball = dynamic_cast<CSnowBullet&>(fired);
    EXPECT_EQ(snowball.scale, 1);

    std::vector<float> drawnAfter;  // the drawing scale once each hit has been rolled over
    int struck = 0;
    for (int frame = 0; frame < 120 && snowball.Owner().ActiveSelf(); ++frame) {
        Step(1);
        if (Struck(row) > struck) {
            struck = Struck(row);
            Step(1);  // the next step draws the new size
            drawnAfter.push_back(snowball.Owner().LocalScale().x);
        }
    }
    EXPECT_FALSE(snowball.Owner().ActiveSelf());
    EXPECT_EQ(struck, 6);
    ASSERT_GE(drawnAfter.size(), 5u);
    EXPECT_NEAR(drawnAfter[3], 0.2f, 1e-6f);
    EXPECT_GT(drawnAfter[4], 0.0f);  // a sliver above 0 keeps rolling
    EXPECT_LT(drawnAfter[4], 1e-6f);
    for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(Lost(*row[i]), i < 6 ? Decimal(20) : Decimal::Zero) << i;
    }
}

TEST_F(Snowball, AReusedSnowballRollsAtFullSizeAgain) {
    UnitServices::BulletShot shot = Shot(20, -1, false);
    shot.pierce = true;
    CBullet& first = Fire(kSnowball, {0, CUnitPlayer::FloorLineY(1), 0}, shot);
    Row(2);
    Step(60);  // past the row and off the field
    ASSERT_FALSE(first.Owner().ActiveSelf());
    auto& again = dynamic_cast<CSnowBullet&>(Fire(kSnowball, {2, 0, 0}, shot));
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.scale, 1);
    EXPECT_EQ(again.Velocity(), (Vec2{-again.speed, 0}));
}

}  // namespace
}  // namespace gs::test
