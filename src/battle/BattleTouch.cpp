/*
 * Turns pointer input into camera scrolling, hero placement and fairy presses. UpdateDrag keeps
 * the drag state in CGameMode, moves the cameras and clamps them; UpdateTap reads the travel left
 * in dragLength to tell a tap from a drag. For a press and release within one frame, UpdateDrag
 * therefore has to run before UpdateTap. PressFairyAt uses none of that state, so its caller
 * decides when a press counts.
 */
#include "battle/BattleTouch.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/CGameMode.h"
#include "battle/Fairy.h"
#include "battle/HeroPlacement.h"
#include "battle/MainCamera.h"
#include "core/CCommon.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Settings.h"

namespace gs::BattleTouch {
namespace {

GameObject* MainCameraObject(const World& world) { return world.FindWithTag(MainCamera::kTag); }

Camera* MainCameraOf(const World& world) {
    GameObject* object = MainCameraObject(world);
    return object != nullptr ? object->GetComponent<Camera>() : nullptr;
}

// The main camera and the two followers, which always share one y.
std::array<GameObject*, 3> Cameras(const CGameMode& mode) {
    // Entries can be null, which SetCamerasY skips.
    return {MainCameraObject(mode.GetWorld()), mode.unitCamera.Get(), mode.nearestCamera.Get()};
}

void SetCamerasY(const CGameMode& mode, float y) {
    for (GameObject* camera : Cameras(mode)) {
        if (camera == nullptr) continue;
        const Vec3 at = camera->Position();
        camera->SetPosition({at.x, y, at.z});
    }
}

// Screen density relative to the reference; the design screen reports none (a setting may).
float DensityScale() {
    const auto dpi = static_cast<float>(Settings::Float("input.screen_dpi"));
    // Twice the reference density halves the scroll for the same pointer travel.
    return dpi > 0 ? dpi / kReferenceDpi : 1.0f;
}

void FollowDrag(CGameMode& mode, Vec2 pointer) {
    const float dy = (mode.startDragY - pointer.y) * kDragUnitsPerPoint / DensityScale();
    // The travel allowance shrinks by the distance moved in either direction, so dragging away and
    // back still uses it up.
    mode.dragLength -= std::fabs(dy);
    // Moving the anchor makes the next step relative to this pointer position; otherwise the same
    // distance would be added again on each update.
    mode.startDragY = pointer.y;
    if (const GameObject* main = MainCameraObject(mode.GetWorld()))
        SetCamerasY(mode, main->Position().y + dy);
}

// The unit camera shows exactly the floors' width: measured through a full-width view, then
// narrowed and centred; its viewport's y and height are left as they are.
void FitUnitCamera(const CGameMode& mode) {
    GameObject* object = mode.unitCamera.Get();
    Camera* camera = object != nullptr ? object->GetComponent<Camera>() : nullptr;
    if (camera == nullptr) return;
    // The projection depends on the viewport, so it goes back to full width before measuring;
    // otherwise the narrowed width from the previous call would distort the result.
    camera->viewportPosition.x = 0;
    camera->viewportSize.x = 1;
    const float left = camera->WorldToScreenPoint({-kFloorHalfWidth, 0, 0}).x;
    const float right = camera->WorldToScreenPoint({kFloorHalfWidth, 0, 0}).x;
    // On a screen 1000 wide with edges at 200 and 800, the width is 0.6 and the viewport starts at
    // 0.2.
    const float width = (right - left) / Camera::ScreenSize().x;
    camera->viewportSize.x = width;
    camera->viewportPosition.x = (1 - width) / 2;
}

}  // namespace

void UpdateDrag(CGameMode& mode, Vec2 pointer) {
    if (mode.isTouchDown) {
        mode.isDrag = true;
        mode.startDragY = pointer.y;
        mode.dragLength = kTapTravel;
    }
    // Release is tested after the press, so when both arrive together the drag ends at once with
    // its full tap allowance. The release frame itself does not scroll.
    if (mode.isTouchUp) {
        mode.isDrag = false;
    } else if (mode.isDrag) {
        FollowDrag(mode, pointer);
    }
    FitUnitCamera(mode);
    // Clamping follows the drag, so a pull beyond the range is undone in the same update.
    CheckCameraMinMax(mode);
}

void CheckCameraMinMax(CGameMode& mode) {
    const GameObject* main = MainCameraObject(mode.GetWorld());
    if (main == nullptr) return;
    const float lowest =
        static_cast<float>(CGameMode::SealedFloor()) * CCommon::floorHeight + kCameraBaseY;
    const float highest =
        static_cast<float>(CGameMode::ReachedFloor()) * CCommon::floorHeight + kCameraBaseY;
    // With floors 10 high, a base of 1, sealed floor 2 and reached floor 5, y stays within 21 to
    // 51. If the limits ever cross, the upper one wins. This also brings the followers to the main
    // camera's y when nothing was dragged.
    SetCamerasY(mode, std::min(std::max(main->Position().y, lowest), highest));
}

void UpdateTap(CGameMode& mode, Vec2 pointer) {
    // Once dragLength is used up, the release ends a scroll and places no hero.
    if (!mode.isTouchUp || mode.dragLength <= 0) return;
    const Camera* camera = MainCameraOf(mode.GetWorld());
    if (camera == nullptr) return;
    const Vec2 point = camera->ScreenToWorldPoint(pointer).XY();
    for (const BoxCollider2D* hit : mode.GetWorld().Physics().OverlapPoint(point)) {
        for (const CFloor& floor : mode.floorList) {
            if (floor.isSealed() || !floor.isUnlocked() || floor.floorObj.Get() != &hit->Owner())
                continue;
            HeroPlacement::SetHero(mode.Battle(), floor.curFloor, point);
            // Leaves only the floor loop; other colliders under the point are still checked.
            break;
        }
    }
}

void PressFairyAt(World& world, Vec2 pointer) {
    const Camera* camera = MainCameraOf(world);
    if (camera == nullptr) return;
    for (const BoxCollider2D* hit :
         world.Physics().OverlapPoint(camera->ScreenToWorldPoint(pointer).XY())) {
        // Each overlapping collider whose owner has a Fairy is pressed, not just the first.
        if (Fairy* fairy = hit->Owner().GetComponent<Fairy>()) fairy->OnPress();
    }
}

}  // namespace gs::BattleTouch
