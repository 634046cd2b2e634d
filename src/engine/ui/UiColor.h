#pragma once
// The scene's float colours as the renderer's 8-bit ones, and tints multiplied channel by channel.
#include "engine/render/Geometry.h"
#include "engine/scene/Math.h"

namespace gs {

inline Rgba ToRgba(Color c) { return Rgba::FromFloats(c.r, c.g, c.b, c.a); }

inline Color Tinted(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

}  // namespace gs
