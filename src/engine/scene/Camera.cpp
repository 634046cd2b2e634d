/*
 * Maps between screen pixels and world units for orthographic cameras, and tracks which cameras
 * are enabled. Both conversions share one scale and one viewport centre, built from the camera's
 * fields and the common screen size. Enabling and disabling maintain a list spanning all worlds,
 * which AllOf filters and sorts on each call.
 */
#include "engine/scene/Camera.h"

#include <algorithm>

#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace gs {
namespace {

Vec2 screenSize{720, 1280};

std::vector<Camera*>& LiveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

void Camera::Fields(FieldVisitor& fields) {
    fields("orthographicSize", orthographicSize)("depth", depth)("cullingMask", cullingMask)(
        "viewportPosition", viewportPosition)("viewportSize", viewportSize)(
        "clearBackground", clearBackground)("backgroundColor", backgroundColor);
}

void Camera::OnEnable() { LiveCameras().push_back(this); }

// The list holds plain pointers, so a camera must leave it before it is destroyed.
void Camera::OnDisable() { std::erase(LiveCameras(), this); }

// The view is twice orthographicSize high: with the defaults, 1 * 1280 / (2 * 6.4) = 100 pixels
// per unit. orthographicSize must not be zero.
float Camera::PixelsPerUnit() const {
    return viewportSize.y * screenSize.y / (2 * orthographicSize);
}

Vec2 Camera::ViewportCenter() const {
    return {(viewportPosition.x + viewportSize.x * 0.5f) * screenSize.x,
            (viewportPosition.y + viewportSize.y * 0.5f) * screenSize.y};
}

// With default settings and the camera at the origin, screen (460, 640) is 100 pixels right of the
// centre (360, 640), giving world (1, 0, 0).
Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const Vec2 center = ViewportCenter();
    const Vec3 eye = Owner().Position();
    const float ppu = PixelsPerUnit();
    return {eye.x + (screen.x - center.x) / ppu, eye.y + (screen.y - center.y) / ppu, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 center = ViewportCenter();
    const Vec3 eye = Owner().Position();
    const float ppu = PixelsPerUnit();
    return {center.x + (world.x - eye.x) * ppu, center.y + (world.y - eye.y) * ppu};
}

void Camera::SetScreenSize(float width, float height) { screenSize = {width, height}; }
Vec2 Camera::ScreenSize() { return screenSize; }

std::vector<Camera*> Camera::AllOf(const World& world) {
    std::vector<Camera*> cameras;
    for (Camera* camera : LiveCameras()) {
        if (&camera->GetWorld() == &world) cameras.push_back(camera);
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

}  // namespace gs
