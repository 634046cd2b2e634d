/*
 * Checks the arithmetic that maps world units to screen pixels and back, first on single cameras
 * and then on a rig that moves several together. Unless a test sets its own screen size, the
 * expected numbers rest on a 720 x 1280 screen whose y grows upwards. The orthographic size is
 * half the visible height in world units, so 6.4 gives 1280 / 12.8 = 100 pixels per unit.
 */
#include <gtest/gtest.h>

#include "engine/render/CameraRig.h"
#include "engine/render/OrthoCamera.h"

namespace gs {
namespace {

TEST(OrthoCamera, DefaultDrawsOneHundredPixelsPerUnitAroundItsPosition) {
    OrthoCamera camera({1.0f, 10.0f}, 6.4f);
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 100.0f);
    const PointF centre = camera.WorldToScreen({1.0f, 10.0f});
    EXPECT_FLOAT_EQ(centre.x, 360.0f);
    EXPECT_FLOAT_EQ(centre.y, 640.0f);
    // 1.5 units right of the camera and 3 below it: 360 + 150 = 510 and 640 - 300 = 340.
    const PointF p = camera.WorldToScreen({2.5f, 7.0f});
    EXPECT_FLOAT_EQ(p.x, 510.0f);
    EXPECT_FLOAT_EQ(p.y, 340.0f);
    const PointF back = camera.ScreenToWorld(p);
    EXPECT_FLOAT_EQ(back.x, 2.5f);
    EXPECT_FLOAT_EQ(back.y, 7.0f);
    const RectF visible = camera.VisibleWorldRect();
    EXPECT_FLOAT_EQ(visible.Left(), 1.0f - 3.6f);
    EXPECT_FLOAT_EQ(visible.Top(), 16.4f);
}

TEST(OrthoCamera, NarrowedViewportKeepsScaleAndShowsLessWidth) {
    // The battle keeps the unit camera exactly as wide as the floors (x from -2.43 to 2.43).
    OrthoCamera camera({0.0f, 3.0f}, 6.4f);
    const float left = camera.WorldToScreen({-2.43f, 0.0f}).x;
    const float right = camera.WorldToScreen({2.43f, 0.0f}).x;
    // The floors span 486 of the 720 pixels, a share of 0.675, which leaves 0.1625 on each side.
    // The viewport keeps its full height, so the scale holds and only the visible width shrinks.
    const float width = (right - left) / camera.ScreenWidth();
    camera.SetViewport({(1.0f - width) / 2.0f, 0.0f, width, 1.0f});
    EXPECT_NEAR(camera.Viewport().x, 0.1625f, 1e-5f);
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 100.0f);
    EXPECT_NEAR(camera.VisibleWorldRect().Left(), -2.43f, 1e-4f);
    EXPECT_NEAR(camera.VisibleWorldRect().Right(), 2.43f, 1e-4f);
    EXPECT_NEAR(camera.WorldToScreen({2.43f, 3.0f}).x, 603.0f, 1e-3f);
    EXPECT_NEAR(camera.WorldToViewport({2.43f, 3.0f}).x, 1.0f, 1e-5f);
}

TEST(OrthoCamera, RightEdgeOfAPhoneScreenInWorldUnits) {
    OrthoCamera camera({0.0f, 0.0f}, 9.6f);
    camera.SetScreenSize(1080.0f, 1920.0f);
    // 1920 / 19.2 is 100 pixels per unit, and half of the 1080 pixels is then 5.4 units.
    EXPECT_FLOAT_EQ(camera.VisibleWorldRect().Right(), 5.4f);
}

TEST(OrthoCamera, ScreenSpaceCameraUsesDesignPixels) {
    OrthoCamera screen = OrthoCamera::ScreenSpace();
    const PointF p = screen.WorldToScreen({12.0f, 1250.0f});
    EXPECT_FLOAT_EQ(p.x, 12.0f);
    EXPECT_FLOAT_EQ(p.y, 1250.0f);
    EXPECT_EQ(screen.VisibleWorldRect(), (RectF{0, 0, 720, 1280}));
}

TEST(OrthoCamera, RefusesSizesThatShowNothing) {
    OrthoCamera camera;
    EXPECT_THROW(camera.SetOrthographicSize(0.0f), std::invalid_argument);
    EXPECT_THROW(camera.SetOrthographicSize(-1.0f), std::invalid_argument);
    EXPECT_THROW(camera.SetScreenSize(0.0f, 10.0f), std::invalid_argument);
}

TEST(CameraRig, FollowersShareThePlaceButKeepTheirViewport) {
    CameraRig rig(OrthoCamera({0.0f, -4.5f}, 6.4f));
    // This reference is used again after the next follower is added, so AddFollower must leave the
    // existing cameras where they are in memory.
    OrthoCamera& units = rig.AddFollower("unitCamera");
    units.SetViewport({0.1625f, 0.0f, 0.675f, 1.0f});
    rig.AddFollower("nearestCamera");
    EXPECT_THROW(rig.AddFollower("unitCamera"), std::invalid_argument);

    rig.MoveBy(0.0f, 3.8f);
    for (const char* name : {"unitCamera", "nearestCamera"}) {
        ASSERT_NE(rig.Follower(name), nullptr);
        EXPECT_FLOAT_EQ(rig.Follower(name)->Position().y, -0.7f);
    }
    EXPECT_FLOAT_EQ(rig.Follower("unitCamera")->Viewport().w, 0.675f);

    rig.Main().SetPosition({0.0f, 20.0f});  // moved on its own, then synced
    // Setting the size through the rig also hands the main camera's position to the followers,
    // which is how the direct move to y = 20 reaches them.
    rig.SetOrthographicSize(5.0f);
    EXPECT_FLOAT_EQ(units.Position().y, 20.0f);
    EXPECT_FLOAT_EQ(units.OrthographicSize(), 5.0f);
    EXPECT_EQ(rig.Follower("missing"), nullptr);
}

}  // namespace
}  // namespace gs
