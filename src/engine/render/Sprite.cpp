/*
 * Works out where a sprite lands in the world and which frame a clip shows at a given time.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace gs {

RectF Sprite::WorldRectAt(PointF position, float scaleX, float scaleY) const {
    float w = WorldWidth() * std::fabs(scaleX);
    float h = WorldHeight() * std::fabs(scaleY);
    // Mirroring swaps the pivot's sides: with pivot.x 0.25, a width of 4 and scaleX -1, the
    // rectangle starts 3 units left of the position, not 1.
    float px = scaleX < 0 ? 1.0f - pivot.x : pivot.x;
    float py = scaleY < 0 ? 1.0f - pivot.y : pivot.y;
    return {position.x - px * w, position.y - py * h, w, h};
}

const Sprite* SpriteClip::FrameAt(float seconds) const {
    if (frames.empty()) return nullptr;
    const auto count = static_cast<long long>(frames.size());
    long long index =
        seconds > 0 ? static_cast<long long>(std::floor(seconds * framesPerSecond)) : 0;
    // Index 9 of an eight-frame clip gives frame 1 when looping and frame 7 when not.
    index = loop ? index % count : std::min(index, count - 1);
    return frames[static_cast<std::size_t>(index)];
}

float SpriteClip::Duration() const {
    return framesPerSecond > 0 ? static_cast<float>(frames.size()) / framesPerSecond : 0.0f;
}

}  // namespace gs
