// The battle's scenery: the sky's parallax, clouds recycled at the edge and edge alignment.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Random.h"
#include "registry/GameComponents.h"
#include "ui/lobby/CAlignManager.h"
#include "ui/lobby/CCloud.h"
#include "ui/lobby/CSkyManager.h"

namespace gs::test {
namespace {

TEST(Scenery, TheSkyOfAFourHundredFloorTowerLagsThreeUnitsOverItsHeight) {
    World world;
    GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag(NameId("MainCamera"));
    camera.SetLocalPosition({0, 760, -10});
    CSkyManager& sky = world.CreateObject("SkyManager").AddComponent<CSkyManager>();
    sky.moveScale = 3.0f / 760.0f;  // a tower of 400 floors
    world.StepFixed(1);
    EXPECT_NEAR(sky.Owner().LocalPosition().y, 757.0f, 1e-3f);
    EXPECT_FLOAT_EQ(sky.Owner().LocalPosition().z, CSkyManager::kDepth);
}

TEST(Scenery, ACloudPastTheLeftEdgeComesBackOnTheRightWithANewHeightAndSize) {
    Random::Game().Seed(5);
    const int untouched = Random::Game().Range(0, 1000000);
    Random::Game().Seed(5);
    Random::Looks().Seed(3);
    World world;
    CCloud& cloud = world.CreateObject("cloud").AddComponent<CCloud>();
    world.StepFixed(1);
    cloud.position = {-8.39f, 1, CCloud::kDepth};
    cloud.speed = 0.5f;
    cloud.Drift(0.1f);
    EXPECT_FLOAT_EQ(cloud.position.x, CCloud::kEdgeX);
    EXPECT_NE(cloud.position.y, 1);
    EXPECT_LE(std::abs(cloud.position.y), CCloud::kMaxY);
    const float size = std::abs(cloud.Owner().LocalScale().x);
    EXPECT_GE(size, CCloud::kMinScale);
    EXPECT_LE(size, CCloud::kMaxScale);
    EXPECT_FLOAT_EQ(cloud.speed, CCloud::kSpeedPerScale * size);

    cloud.Drift(0.1f);  // well inside: it only moves
    EXPECT_LT(cloud.position.x, CCloud::kEdgeX);
    EXPECT_EQ(Random::Game().Range(0, 1000000), untouched);  // clouds roll on the looks stream
}

TEST(Scenery, EdgeAlignmentFollowsTheCameraSizeAndTheScreen) {
    const Vec2 before = Camera::ScreenSize();
    Camera::SetScreenSize(1080, 1920);
    World world;
    GameObject& object = world.CreateObject("pinned");
    CAlignManager& align = object.AddComponent<CAlignManager>();
    align.camSize = 9.6f;
    const struct {
        AlignHor horizontal;
        AlignVer vertical;
        float x, y;
    } cases[] = {{AlignHor::AH_RIGHT, AlignVer::AV_TOP, 5.4f, 9.6f},
                 {AlignHor::AH_LEFT, AlignVer::AV_BOTTOM, -5.4f, -9.6f},
                 {AlignHor::AH_CENTER, AlignVer::AV_CENTER, 0, 0}};
    for (const auto& c : cases) {
        align.alignHorizontal = c.horizontal;
        align.alignVertical = c.vertical;
        align.Align();
        EXPECT_NEAR(object.LocalPosition().x, c.x, 1e-4f);
        EXPECT_NEAR(object.LocalPosition().y, c.y, 1e-4f);
    }
    Camera::SetScreenSize(before.x, before.y);
}

// Every tower's sky is pinned by its bottom edge to the screen's bottom, so that with the parallax
// lag of up to three units it still covers the whole screen from the first floor to the top.
TEST(Scenery, EachSkyCoversTheScreenOverTheWholeClimb) {
    RegisterGameComponents();
    constexpr float kSkyHeight = 17;  // the sky pictures: 170 pixels at 10 pixels a unit
    constexpr float kTop = 95;        // the camera's height at the top of a 50-floor tower
    for (int tower = 0; tower <= 6; ++tower) {
        for (const float lag : {0.0f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << "sky" << tower << ", lag " << lag);
            World world;
            GameObject& camera = world.CreateObject("Main Camera");
            camera.AddComponent<Camera>().orthographicSize = 6.4f;
            camera.SetLocalPosition({0, kTop, -10});
            GameObject& manager = world.CreateObject("SkyManager");
            manager.SetLocalPosition({0, kTop - lag, 5});
            GameObject& sky = Resources::Load("Prefabs/BG/sky" + std::to_string(tower))
                                  ->Instantiate(world, &manager);
            world.StepFixed(1);
            ASSERT_EQ(sky.Children().size(), 1u);
            const float centre = sky.Children().front()->Position().y;
            EXPECT_LE(centre - kSkyHeight / 2, kTop - 6.4f);
            EXPECT_GE(centre + kSkyHeight / 2, kTop + 6.4f);
        }
    }
}

}  // namespace
}  // namespace gs::test
