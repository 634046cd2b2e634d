#pragma once
// Axis-aligned box on the plane, in world units.
#include "engine/scene/Math.h"

namespace gs {

struct Aabb {
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;

    // Edges included: a tap exactly on a border hits.
    bool Contains(Vec2 p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
    // Interiors overlap: boxes that only touch along an edge do not.
    bool Overlaps(const Aabb& o) const {
        return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY;
    }
};

}  // namespace gs
