#pragma once
// A sprite is a region of an atlas image with a pivot (the point that sits at the object's
// position) and a scale in pixels per world unit. Borders mark the stretchable middle of a
// 9-slice sprite (UI frames, buttons, gauges).
#include <string>
#include <vector>

#include "engine/render/Geometry.h"

namespace gs {

struct SpriteAtlas;

struct RectI {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend bool operator==(const RectI&, const RectI&) = default;
};

struct SpriteBorder {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

struct Sprite {
    std::string name;
    const SpriteAtlas* atlas = nullptr;  // the image it is cut from
    RectI rect;                          // pixels in the atlas, origin top-left
    PointF pivot{0.5f, 0.5f};            // fraction of the sprite from its bottom-left corner
    float pixelsPerUnit = 100.0f;
    SpriteBorder border;

    float WorldWidth() const { return static_cast<float>(rect.w) / pixelsPerUnit; }
    float WorldHeight() const { return static_cast<float>(rect.h) / pixelsPerUnit; }
    // Where the sprite lands when its pivot sits at `position` with the given scale (a negative
    // scale mirrors the sprite about the pivot, so the rectangle is the same either way).
    RectF WorldRectAt(PointF position, float scaleX = 1.0f, float scaleY = 1.0f) const;
};

// Frames played in order: walking, attacking, effects.
struct SpriteClip {
    std::string name;
    std::vector<const Sprite*> frames;
    float framesPerSecond = 10.0f;
    bool loop = true;
    // The frame shown `seconds` after the clip started (the last one once a one-shot clip ended).
    const Sprite* FrameAt(float seconds) const;
    float Duration() const;
};

}  // namespace gs
