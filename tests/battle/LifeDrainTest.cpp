// The drain orb in a small World: it flies from the drained unit to its boss a twentieth of the
// remaining way per frame, heals the boss by the drained amount on arrival and goes back to the
// pool; with the boss gone it vanishes without healing.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/BulletTestWorld.h"
#include "battle/CEffectManager.h"
#include "battle/CLifeDrain.h"

namespace gs::test {
namespace {

const Vec3 kPivot{0.7f, 2, 0};

class LifeDrain : public BulletTestWorld {
  protected:
    void SetUp() override {
        BulletTestWorld::SetUp();
        boss_ = &Target(1.5f);
        boss_->curHP = 400;
    }

    // An orb played at the drained unit, sent home to the boss.
    CLifeDrain& Drain(Decimal power) {
        GameObject* orb = CEffectManager::Instance().Create(kDrainOrb, kDrained, Vec3{1, 1, 1});
        EXPECT_NE(orb, nullptr);
        CLifeDrain& drain = orb->RequireComponent<CLifeDrain>();
        drain.SetTarget(&boss_->Owner(), power, kPivot);
        return drain;
    }

    // Frames until the orb is within arrival distance, approaching 5 % of the way per frame.
    static int FramesToArrive(Vec3 from, Vec3 to) {
        const Vec3 d = to - from;
        const double distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        return static_cast<int>(std::ceil(std::log(0.05 / distance) / std::log(0.95)));
    }

    static inline const Vec3 kDrained{-2, -4.75f, 0};
    CUnitMonster* boss_ = nullptr;
};

TEST_F(LifeDrain, HealsTheBossByTheDrainedAmountOnArrivalAtAnyGameSpeed) {
    for (const float timeScale : {1.0f, 3.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        GetWorld().Time().SetTimeScale(timeScale);
        const Decimal before = boss_->curHP;
        CLifeDrain& drain = Drain(25);
        const int frames = FramesToArrive(kDrained, boss_->Owner().Position() + kPivot);
        Step(frames - 1);
        EXPECT_TRUE(drain.active);
        EXPECT_EQ(boss_->curHP, before);  // nothing until it arrives
        Step(1);
        EXPECT_FALSE(drain.active);
        EXPECT_FALSE(drain.Owner().ActiveSelf());
        EXPECT_EQ(boss_->curHP, before + Decimal(25));
    }
    // Every orb went back to the pool and was reused.
    EXPECT_EQ(CObjectPool::Instance().CountOf(Resources::Load(kDrainOrb)), 1u);
}

TEST_F(LifeDrain, EndsWithoutHealingWhenTheBossIsGone) {
    CLifeDrain& drain = Drain(25);
    Step(5);
    boss_->Owner().SetActive(false);
    Step(1);
    EXPECT_FALSE(drain.active);
    EXPECT_FALSE(drain.Owner().ActiveSelf());
    EXPECT_EQ(boss_->curHP, Decimal(400));
}

}  // namespace
}  // namespace gs::test
