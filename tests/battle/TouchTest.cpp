// Touch in the real battle, through the UI's event routing: taps on floor backgrounds place the
// hero, drags move the three cameras inside the open part of the tower, a press that travels half
// a world unit is no longer a tap, the unit camera keeps the floors' width and the fairy can be
// touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/BattleTouch.h"
#include "battle/Fairy.h"
#include "battle/HeroBattleScene.h"

namespace gs::test {
namespace {

class Touch : public HeroBattleScene {
  protected:
    // Drags the primary pointer from `from` by `points` design points up (negative: down), one
    // move a frame in steps of `step` points, and releases it.
    void Drag(Vec3 from, float points, float step = 40) {
        PointF at = ScreenOf(from);
        Events().PointerDown(0, at);
        Step(1);
        for (float moved = 0; std::fabs(moved) < std::fabs(points);) {
            const float delta =
                std::copysign(std::min(step, std::fabs(points) - std::fabs(moved)), points);
            moved += delta;
            at.y += delta;
            Events().PointerMove(0, at);
            Step(1);
        }
        Events().PointerUp(0, at);
        Step(1);
    }

    float FollowerY(const ObjectRef& camera) { return camera->Position().y; }
};

TEST_F(Touch, ATapOnAnOpenFloorPlacesTheSelectedHeroThere) {
    EnterBattle(0, enumDifficulty::easy);
    Step(1);
    Tap(FloorPoint(1, 0.75f));
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(Hero()->curFloor, 1);
    EXPECT_NEAR(Hero()->position.x, 0.75f, 0.05f);
    EXPECT_FLOAT_EQ(Hero()->position.y, CUnitPlayer::FloorLineY(1));
}

TEST_F(Touch, TapsOnLockedAndSealedFloorsDoNothing) {
    EnterBattle(0, enumDifficulty::easy, 20);
    Step(1);
    Tap(FloorPoint(22, 0));  // locked: reached is 21
    Tap(FloorPoint(20, 0));  // sealed
    EXPECT_EQ(Hero(), nullptr);
    EXPECT_LE(CCommon::jumpCoolTime, 0);
    Tap(FloorPoint(21, 0));
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(Hero()->curFloor, 21);
}

TEST_F(Touch, ATapOffTheFloorsDoesNothing) {
    EnterBattle(0, enumDifficulty::easy);
    Step(1);
    Tap({0, CUnitPlayer::FloorLineY(1) - 2, 0});  // below the first floor
    EXPECT_EQ(Hero(), nullptr);
}

TEST_F(Touch, DraggingMovesTheThreeCamerasTogetherInsideTheOpenFloors) {
    CGameMode& mode = EnterBattle(0, enumDifficulty::easy);
    OpenFloorsTo(10);
    const float start = CameraY();

    Drag(FloorPoint(2, 0), -128);  // finger down 128 points: the view rises one unit
    EXPECT_NEAR(CameraY(), start + 1, 1e-4f);
    EXPECT_FLOAT_EQ(FollowerY(mode.unitCamera), CameraY());
    EXPECT_FLOAT_EQ(FollowerY(mode.nearestCamera), CameraY());

    Drag(FloorPoint(2, 0), -4000, 400);
    EXPECT_FLOAT_EQ(CameraY(), 10 * 1.9f - 4.5f);  // the reached floor caps the view
    Drag(FloorPoint(2, 0), 8000, 400);
    EXPECT_FLOAT_EQ(CameraY(), -4.5f);  // no lower than the sealed floors
    EXPECT_FLOAT_EQ(FollowerY(mode.unitCamera), -4.5f);
    EXPECT_EQ(Hero(), nullptr);  // none of the drags was a tap
}

TEST_F(Touch, TheCamerasStayAboveTheSealedFloors) {
    EnterBattle(0, enumDifficulty::easy, 20);
    Step(1);
    EXPECT_FLOAT_EQ(CameraY(), 20 * 1.9f - 4.5f);
}

TEST_F(Touch, APressIsATapWhileItTravelledLessThanHalfAUnit) {
    struct Row {
        float travel;  // world units the drag measured
        bool tap;
    };
    for (const Row& row : {Row{0.3f, true}, Row{0.6f, false}}) {
        SCOPED_TRACE(row.travel);
        TearDown();
        SetUp();
        EnterBattle(0, enumDifficulty::easy);
        Step(1);
        Drag({0, CUnitPlayer::FloorLineY(1) + 0.3f, 0},
             row.travel / BattleTouch::kDragUnitsPerPoint);
        EXPECT_EQ(Hero() != nullptr, row.tap);
    }
}

TEST_F(Touch, TheUnitCameraShowsExactlyTheFloorsWidth) {
    CGameMode& mode = EnterBattle(0, enumDifficulty::easy);
    Camera& units = mode.unitCamera->AddComponent<Camera>();
    units.viewportPosition = {0.3f, 0.1f};
    units.viewportSize = {0.2f, 0.8f};
    Step(1);
    // 2 x 2.43 world units at 1280 x 0.8 / 12.8 points a unit, of 720 points.
    EXPECT_NEAR(units.viewportSize.x, 2 * 2.43f * 80 / 720, 1e-5f);
    EXPECT_NEAR(units.viewportPosition.x, (1 - units.viewportSize.x) / 2, 1e-5f);
    EXPECT_FLOAT_EQ(units.viewportPosition.y, 0.1f);
    EXPECT_FLOAT_EQ(units.viewportSize.y, 0.8f);
}

TEST_F(Touch, APressOnTheFairyOffersItsReward) {
    CGameMode& mode = EnterBattle(0, enumDifficulty::easy);
    mode.fairyTime = 0;
    Step(2);
    GameObject* fairy = GetWorld().Find("ModeControl/GameMode/NearestCamera/Fairy_Prefab(Clone)");
    ASSERT_NE(fairy, nullptr);
    ASSERT_TRUE(fairy->ActiveSelf());
    fairy->RequireComponent<Fairy>().alpha = 0.5f;  // mid-flight, in the middle of the view
    Step(1);
    Tap(fairy->Position());
    EXPECT_FALSE(fairy->ActiveSelf());
    EXPECT_TRUE(Logged("Touch! Fairy"));
}

TEST_F(Touch, OnlyTheFirstFingerCounts) {
    EnterBattle(0, enumDifficulty::easy);
    Step(1);
    const PointF at = ScreenOf(FloorPoint(1, 0));
    Events().PointerDown(1, at);
    Events().PointerUp(1, at);
    Step(1);
    EXPECT_EQ(Hero(), nullptr);
}

}  // namespace
}  // namespace gs::test
