// The units' projectile services in a small World: the hero's throwing skill sends homing daggers
// at monsters near its floor, the artifact lightning strikes every monster with the fifth hero's
// power, and a shot from a template that carries no projectile is dropped with a log line.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/BulletTestWorld.h"
#include "battle/CGuideBullet.h"
#include "battle/MainCamera.h"
#include "engine/util/Log.h"

namespace gs::test {
namespace {

class ProjectileServices : public BulletTestWorld {
  protected:
    void SetUp() override {
        BulletTestWorld::SetUp();
        Log::Clear();
    }

    // True when a log line starts with the text.
    static bool Logged(std::string_view start) {
        const std::vector<std::string> lines = Log::All();
        return std::any_of(lines.begin(), lines.end(),
                           [start](const std::string& line) { return line.starts_with(start); });
    }
};

TEST_F(ProjectileServices, TheHerosThrowSendsOneDaggerASecondAtAMonsterNearItsFloor) {
    CUnitPlayer& hero = MakeSoldier(1, {.power = 10, .maxHP = 1000, .moveSpeed = 0});
    Battle().SetHero(&hero.Owner());
    CUnitMonster& tooHigh = MakeMonster(3, 0, kTargetStats);
    CUnitMonster& near = MakeMonster(2, 0, kTargetStats);
    hero.Throw(std::string(kDagger), 2, Decimal::Parse("1.5"));
    Step(60);  // two throws, a second apart, and their flights

    EXPECT_EQ(Lost(near), Decimal(30));  // 2 daggers of 10 x 1.5
    EXPECT_EQ(Lost(tooHigh), Decimal::Zero);
    EXPECT_EQ(hero.throwTime, 0);
    Step(60);
    EXPECT_EQ(Lost(near), Decimal(30));  // the skill's time is spent
}

TEST_F(ProjectileServices, TheLightningStrikesEveryMonsterWithTheFifthHerosPower) {
    CPlayerHero& mage = CCommon::hero.at(4);
    mage.unitData.power = 40;
    mage.skillLevel[4] = 2;
    CCommon::curHeroIdx = 0;
    GameObject& camera = GetWorld().CreateObject("Main Camera");
    camera.SetTag(MainCamera::kTag);
    camera.SetPosition({0.5f, 3, -10});
    CUnitMonster& low = Target(0);
    CUnitMonster& high = MakeMonster(6, 0, kTargetStats);

    UnitServices::CastHeroLightning();

    EXPECT_EQ(Lost(low), Decimal(50));  // (75 + 25 x 2) / 100 x 40
    EXPECT_EQ(Lost(high), Decimal(50));
    EXPECT_EQ(low.hitReaction, 0);  // the strike does not push
    EXPECT_TRUE(Logged("alldamage 50"));
    bool flashed = false;
    for (GameObject* root : GetWorld().Roots()) {
        flashed |= root->ActiveSelf() && root->Name() == "eft_Thunder(Clone)" &&
                   root->Position() == Vec3{0.5f, 3, -18};
    }
    EXPECT_TRUE(flashed);
}

TEST_F(ProjectileServices, AShotFromATemplateWithoutAProjectileIsDropped) {
    const PrefabRef notABullet = Resources::Load("Prefabs/Eft/eftPrefab_heal");
    UnitServices::FireBullet(notABullet, {0, 0, 0}, Shot(10));
    EXPECT_TRUE(Logged("Prefabs/Eft/eftPrefab_heal carries no projectile: shot dropped"));
    EXPECT_EQ(CObjectPool::Instance().CountOf(notABullet), 1u);
    for (GameObject* root : GetWorld().Roots()) {
        if (root->Name() == "eftPrefab_heal(Clone)") {
            EXPECT_FALSE(root->ActiveSelf());
        }
    }
}

}  // namespace
}  // namespace gs::test
