#pragma once
// Small value types shared by the renderer, the cameras and their callers: points and rectangles
// in floats (world units or design pixels, y up) and an 8-bit RGBA colour.
#include <algorithm>
#include <cstdint>

namespace gs {

struct PointF {
    float x = 0;
    float y = 0;
    friend bool operator==(const PointF&, const PointF&) = default;
};

// An axis-aligned rectangle given by its minimum corner (x, y) and its size.
struct RectF {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    float Left() const { return x; }
    float Right() const { return x + w; }
    float Bottom() const { return y; }
    float Top() const { return y + h; }
    PointF Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool IsEmpty() const { return w <= 0 || h <= 0; }
    bool Contains(PointF p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    bool Overlaps(const RectF& o) const {
        return x < o.Right() && o.x < Right() && y < o.Top() && o.y < Top();
    }
    // The common part; empty (w or h 0) when the two do not overlap.
    RectF Intersect(const RectF& o) const {
        float l = std::max(x, o.x), b = std::max(y, o.y);
        float r = std::min(Right(), o.Right()), t = std::min(Top(), o.Top());
        return {l, b, std::max(0.0f, r - l), std::max(0.0f, t - b)};
    }
    static RectF FromCenter(PointF c, float w, float h) {
        return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
    }
    friend bool operator==(const RectF&, const RectF&) = default;
};

struct SizeI {
    int w = 0;
    int h = 0;
    friend bool operator==(const SizeI&, const SizeI&) = default;
};

struct Rgba {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    // From 0–1 channels as the game's colours are written; values outside are clamped.
    static Rgba FromFloats(float r, float g, float b, float a = 1.0f) {
        return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
    }
    static constexpr Rgba White() { return {255, 255, 255, 255}; }
    static constexpr Rgba Black() { return {0, 0, 0, 255}; }
    // Channel-wise product, as a tint applies to a colour.
    Rgba operator*(const Rgba& o) const {
        return {Mul(r, o.r), Mul(g, o.g), Mul(b, o.b), Mul(a, o.a)};
    }
    friend bool operator==(const Rgba&, const Rgba&) = default;

  private:
    static uint8_t ToByte(float v) {
        return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    static uint8_t Mul(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }
};

}  // namespace gs
