// Tombs on the shipped templates: the 30 seconds they stand, the fade of the last 10, and the
// revival that brings a fallen soldier back where its tomb stood.
#include <gtest/gtest.h>

#include "battle/CObjectPool.h"
#include "battle/CTomb.h"
#include "battle/HeroComponents.h"
#include "battle/UnitTestWorld.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"

namespace gs::test {
namespace {

class Tombs : public UnitTestWorld {
  protected:
    static void SetUpTestSuite() {
        UnitTestWorld::SetUpTestSuite();
        RegisterHeroComponents();
    }

    // A pooled tomb of the template at `at`, told whose it is as a fallen unit tells it.
    CTomb& LayTomb(const char* path, Vec3 at, int unitIdx, int floor) {
        GameObject& object = CObjectPool::Instance().GetObject(Resources::Load(path), at);
        object.SendMessage(kSetUnitIdx, unitIdx);
        object.SendMessage(kSetFloor, floor);
        return object.RequireComponent<CTomb>();
    }

    float Alpha(const CTomb& tomb) const {
        return tomb.Owner().RequireComponent<SpriteRenderer>().color.a;
    }

    std::vector<CUnitPlayer*> LiveSoldiers() {
        std::vector<CUnitPlayer*> soldiers;
        for (GameObject* object : GetWorld().FindObjectsWithTag("Player")) {
            if (auto* unit = object->GetComponent<CUnitPlayer>()) soldiers.push_back(unit);
        }
        return soldiers;
    }

    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 30 + 0.5)); }
};

TEST_F(Tombs, EveryTombTemplateIsATomb) {
    for (const char* folder : {"Prefabs/Tomb", "Prefabs/Tomb_Hero"}) {
        const std::vector<PrefabRef> templates = Resources::LoadAll(folder);
        EXPECT_FALSE(templates.empty()) << folder;
        for (const PrefabRef& tomb : templates) {
            GameObject& object = tomb->Instantiate(GetWorld());
            EXPECT_EQ(object.Tag(), NameId("Tomb")) << tomb->Path();
            EXPECT_NE(object.GetComponent<CTomb>(), nullptr) << tomb->Path();
        }
    }
}

TEST_F(Tombs, StandThirtySecondsFadingOverTheLastTen) {
    CTomb& tomb = LayTomb("Prefabs/Tomb/tomb_0", {0, CUnitPlayer::FloorLineY(1), 0}, 0, 1);
    EXPECT_FLOAT_EQ(tomb.time, CTomb::kLifeTime);
    StepSeconds(19);
    EXPECT_FLOAT_EQ(Alpha(tomb), 1);
    StepSeconds(6);  // 5 seconds left
    EXPECT_NEAR(Alpha(tomb), 0.5f, 0.01f);
    EXPECT_TRUE(tomb.Owner().ActiveSelf());
    StepSeconds(5.1);
    EXPECT_FALSE(tomb.Owner().ActiveSelf());

    // Taken from the pool again it stands a full span, opaque.
    CTomb& again = LayTomb("Prefabs/Tomb/tomb_0", {1, CUnitPlayer::FloorLineY(2), 0}, 1, 2);
    EXPECT_EQ(&again, &tomb);
    Step(1);
    EXPECT_FLOAT_EQ(Alpha(again), 1);
    EXPECT_NEAR(again.time, CTomb::kLifeTime, 0.05f);
}

TEST_F(Tombs, ARevivedSoldierTombBringsItsSoldierBackPastTheSpawnCap) {
    Battle().unitCnt[2] = 10;  // the spawner would not add another of this type
    const Vec3 at{1.25f, CUnitPlayer::FloorLineY(3), 0};
    CTomb& tomb = LayTomb("Prefabs/Tomb/tomb_1", at, 2, 3);
    StepSeconds(25);
    tomb.Revive();
    EXPECT_FALSE(tomb.Owner().ActiveSelf());
    EXPECT_EQ(Battle().unitCnt[2], 11);
    const std::vector<CUnitPlayer*> soldiers = LiveSoldiers();
    ASSERT_EQ(soldiers.size(), 1u);
    const CUnitPlayer& soldier = *soldiers[0];
    const CPlayerUnit& stats = CCommon::unit[2];
    EXPECT_EQ(soldier.unitIdx, 2);
    EXPECT_EQ(soldier.curFloor, 3);
    EXPECT_EQ(soldier.curHP, stats.maxHP);
    EXPECT_EQ(soldier.power, stats.power);
    EXPECT_FLOAT_EQ(soldier.direction, 1);  // floor 3 is walked to the right
    Step(1);
    EXPECT_NEAR(soldier.Owner().Position().x, at.x, 0.1f);
    EXPECT_FLOAT_EQ(soldier.Owner().Position().y, at.y);
}

TEST_F(Tombs, AHerosOrSummonsTombNeverRevives) {
    CTomb& tomb =
        LayTomb("Prefabs/Tomb_Hero/tomb_hero_0", {0, CUnitPlayer::FloorLineY(1), 0}, -1, 1);
    tomb.Revive();
    EXPECT_TRUE(tomb.Owner().ActiveSelf());
    EXPECT_TRUE(LiveSoldiers().empty());
}

}  // namespace
}  // namespace gs::test
