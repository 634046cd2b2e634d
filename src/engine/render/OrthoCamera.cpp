/*
 * Converts points and rectangles between world units, screen pixels and viewport fractions. The
 * scale and the viewport's pixel rectangle are worked out from the stored fields at each call, so
 * changes to the camera take effect at once and setters may run in any order.
 */
#include "engine/render/OrthoCamera.h"

#include <stdexcept>

namespace gs {

OrthoCamera::OrthoCamera(PointF position, float orthographicSize) : position_(position) {
    SetOrthographicSize(orthographicSize);
}

OrthoCamera OrthoCamera::ScreenSpace(float screenWidth, float screenHeight) {
    // Half the height as size makes one unit one pixel: 1280 / (2 * 640) = 1.
    OrthoCamera camera({screenWidth * 0.5f, screenHeight * 0.5f}, screenHeight * 0.5f);
    camera.SetScreenSize(screenWidth, screenHeight);
    return camera;
}

void OrthoCamera::SetOrthographicSize(float halfHeight) {
    // Written as a negation so that NaN is refused too.
    if (!(halfHeight > 0)) throw std::invalid_argument("orthographic size must be above zero");
    size_ = halfHeight;
}

void OrthoCamera::SetScreenSize(float width, float height) {
    if (!(width > 0) || !(height > 0))
        throw std::invalid_argument("screen size must be above zero");
    screenW_ = width;
    screenH_ = height;
}

RectF OrthoCamera::ViewportPixels() const {
    return {viewport_.x * screenW_, viewport_.y * screenH_, viewport_.w * screenW_,
            viewport_.h * screenH_};
}

// With the defaults this is 1280 / 12.8 = 100; a viewport of half the screen's height gives 50.
float OrthoCamera::PixelsPerUnit() const { return ViewportPixels().h / (2.0f * size_); }

float OrthoCamera::Aspect() const {
    RectF vp = ViewportPixels();
    return vp.h > 0 ? vp.w / vp.h : 0.0f;
}

RectF OrthoCamera::VisibleWorldRect() const {
    float halfW = size_ * Aspect();
    return {position_.x - halfW, position_.y - size_, 2.0f * halfW, 2.0f * size_};
}

PointF OrthoCamera::WorldToScreen(PointF world) const {
    RectF vp = ViewportPixels();
    float ppu = PixelsPerUnit();
    PointF c = vp.Center();
    return {c.x + (world.x - position_.x) * ppu, c.y + (world.y - position_.y) * ppu};
}

PointF OrthoCamera::ScreenToWorld(PointF screen) const {
    RectF vp = ViewportPixels();
    float ppu = PixelsPerUnit();
    // A viewport without height has no inverse mapping, so each screen point maps to the camera's
    // position.
    if (!(ppu > 0)) return position_;
    PointF c = vp.Center();
    return {position_.x + (screen.x - c.x) / ppu, position_.y + (screen.y - c.y) / ppu};
}

PointF OrthoCamera::WorldToViewport(PointF world) const {
    RectF vp = ViewportPixels();
    PointF s = WorldToScreen(world);
    return {vp.w > 0 ? (s.x - vp.x) / vp.w : 0.0f, vp.h > 0 ? (s.y - vp.y) / vp.h : 0.0f};
}

RectF OrthoCamera::WorldRectToScreen(const RectF& world) const {
    // The camera does not rotate and both axes share one scale, so the minimum corner stays the
    // minimum and the size only needs scaling.
    PointF min = WorldToScreen(PointF{world.x, world.y});
    float ppu = PixelsPerUnit();
    return {min.x, min.y, world.w * ppu, world.h * ppu};
}

}  // namespace gs
