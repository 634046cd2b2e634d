#pragma once
// An orthographic camera on a scene object: it looks at its object's position and shows
// `orthographicSize` world units above and below it, in a viewport given as fractions of the
// screen. Screen points are design pixels (720 x 1280 unless set), origin bottom-left, y up.
// Cameras draw in depth order, each the layers of its culling mask.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace gs {

class Camera : public Component {
  public:
    float orthographicSize = 6.4f;
    int depth = 0;
    int cullingMask = -1;  // layer bits; -1 draws every layer
    Vec2 viewportPosition{0, 0};
    Vec2 viewportSize{1, 1};
    bool clearBackground = false;
    Color backgroundColor{0, 0, 0, 1};

    void Fields(FieldVisitor& fields) override;

    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;

    // The design screen every camera maps to.
    static void SetScreenSize(float width, float height);
    static Vec2 ScreenSize();
    // The enabled cameras of a world on active objects, by depth (stable for equal depths).
    static std::vector<Camera*> AllOf(const World& world);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The viewport's centre in screen pixels.
    Vec2 ViewportCenter() const;
};

}  // namespace gs
