/*
 * Maps the cameras of a world onto numbered renderer views, then has the scene renderer draw the
 * sprites through them. A camera's place in the list from Camera::AllOf is its view index, for the
 * projection and the culling mask alike. Submit compares the view count with that of its previous
 * call, so one WorldView must keep serving the same renderer.
 */
#include "engine/render/WorldView.h"

#include "engine/render/OrthoCamera.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gs {
namespace {

OrthoCamera ToOrthoCamera(const Camera& camera) {
    const Vec3 eye = camera.Owner().Position();
    OrthoCamera view(PointF{eye.x, eye.y}, camera.orthographicSize);
    const Vec2 screen = Camera::ScreenSize();
    view.SetScreenSize(screen.x, screen.y);
    view.SetViewport(RectF{camera.viewportPosition.x, camera.viewportPosition.y,
                           camera.viewportSize.x, camera.viewportSize.y});
    return view;
}

Rgba ClearColorOf(const std::vector<Camera*>& cameras) {
    for (const Camera* camera : cameras) {
        if (camera->clearBackground) {
            const Color c = camera->backgroundColor;
            return Rgba::FromFloats(c.r, c.g, c.b, c.a);
        }
    }
    return Rgba::Black();
}

}  // namespace

Rgba WorldView::ClearColor(const World& world) { return ClearColorOf(Camera::AllOf(world)); }

void WorldView::Submit(const World& world, Renderer& renderer) {
    const std::vector<Camera*> cameras = Camera::AllOf(world);
    scene_.ClearViews();
    const int views = cameras.empty() ? 1 : static_cast<int>(cameras.size());
    // Going from 3 cameras to 1 removes views 1 and 2. View 0 is set on each call, camera or not,
    // so it is never stale.
    for (int stale = views; stale < lastViewCount_; ++stale) renderer.RemoveView(stale);
    lastViewCount_ = views;
    if (cameras.empty()) renderer.SetView(0, OrthoCamera());
    for (size_t i = 0; i < cameras.size(); ++i) {
        const int index = static_cast<int>(i);
        renderer.SetView(index, ToOrthoCamera(*cameras[i]));
        scene_.AddView(index, static_cast<uint32_t>(cameras[i]->cullingMask));
    }
    scene_.Submit(world, renderer);
}

}  // namespace gs
