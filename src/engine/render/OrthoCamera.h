#pragma once
// Orthographic 2D camera as the engine defines one: it looks at `Position()`, shows
// `OrthographicSize()` world units above and below it, and draws into a viewport given as a
// fraction of the screen. Screen points are design pixels with the origin at the bottom-left
// and y up (the design screen is 720 x 1280 unless set otherwise).
#include "engine/render/Geometry.h"

namespace gs {

class OrthoCamera {
  public:
    // 6.4 shows 12.8 units on a 1280-pixel screen: 100 pixels per unit, the art's own scale.
    static constexpr float kDefaultOrthographicSize = 6.4f;
    static constexpr float kDesignWidth = 720.0f;
    static constexpr float kDesignHeight = 1280.0f;

    OrthoCamera() = default;
    OrthoCamera(PointF position, float orthographicSize);
    // A camera whose world units are the screen's design pixels (origin bottom-left), for
    // drawing straight onto the screen.
    static OrthoCamera ScreenSpace(float screenWidth = kDesignWidth,
                                   float screenHeight = kDesignHeight);

    PointF Position() const { return position_; }
    void SetPosition(PointF p) { position_ = p; }
    float OrthographicSize() const { return size_; }
    // Sizes at or below zero are refused (std::invalid_argument): nothing could be shown.
    void SetOrthographicSize(float halfHeight);

    // Viewport as fractions of the screen, origin bottom-left ({0, 0, 1, 1} is the whole screen).
    RectF Viewport() const { return viewport_; }
    void SetViewport(RectF normalized) { viewport_ = normalized; }
    float ScreenWidth() const { return screenW_; }
    float ScreenHeight() const { return screenH_; }
    void SetScreenSize(float width, float height);

    // The viewport in screen pixels.
    RectF ViewportPixels() const;
    // Screen pixels per world unit (the vertical extent decides it, as in the engine).
    float PixelsPerUnit() const;
    // Viewport width over height.
    float Aspect() const;
    // The world rectangle the viewport shows.
    RectF VisibleWorldRect() const;

    PointF WorldToScreen(PointF world) const;
    PointF ScreenToWorld(PointF screen) const;
    // Fractions of the viewport (0–1 inside it), as the engine's viewport points.
    PointF WorldToViewport(PointF world) const;
    RectF WorldRectToScreen(const RectF& world) const;

  private:
    PointF position_{};
    float size_ = kDefaultOrthographicSize;
    RectF viewport_{0, 0, 1, 1};
    float screenW_ = kDesignWidth;
    float screenH_ = kDesignHeight;
};

}  // namespace gs
