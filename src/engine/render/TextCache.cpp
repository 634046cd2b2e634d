/*
 * Serves a spec from an LRU map or, on a miss, lays it out, rasterizes it, uploads the image as a
 * texture and stores that. The hash folds in the same fields that the spec's equality compares, so
 * a field added to one key must reach the other. A failed upload throws before the insert, so
 * nothing half-made is cached.
 */
#include "engine/render/TextCache.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace gs {
namespace {

std::size_t Combine(std::size_t seed, std::size_t v) {
    return seed ^ (v + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

uint32_t Pack(Rgba c) { return static_cast<uint32_t>(c.r) << 24 | c.g << 16 | c.b << 8 | c.a; }

}  // namespace

std::size_t TextSpecHash::operator()(const TextSpec& s) const {
    std::size_t h = std::hash<std::string>{}(s.text);
    h = Combine(h, static_cast<std::size_t>(s.pixelSize));
    h = Combine(h, Pack(s.color));
    h = Combine(h, static_cast<std::size_t>(s.outline));
    h = Combine(h, Pack(s.outlineColor));
    h = Combine(h, static_cast<std::size_t>(s.wrapWidth));
    // The two low bits hold the flags and the alignment sits above them: centred (1), bold, no
    // mark-up gives 4 | 2 = 6.
    h = Combine(h,
                static_cast<std::size_t>(s.align) << 2 | (s.bold ? 2u : 0u) | (s.markup ? 1u : 0u));
    return h;
}

TextCache::TextCache(SDL_Renderer* renderer, FontSet& fonts, std::size_t maxEntries,
                     std::size_t maxPixels)
    : renderer_(renderer), rasterizer_(fonts), cache_(maxEntries, maxPixels) {}

const CachedText& TextCache::Get(const TextSpec& spec) {
    if (CachedText* hit = cache_.Find(spec)) {
        ++stats_.hits;
        return *hit;
    }
    ++stats_.misses;
    TextLayout layout = rasterizer_.Layout(spec);
    CachedText text;
    text.size = {layout.width, layout.height};
    if (SurfacePtr pixels = rasterizer_.Rasterize(spec, layout)) {
        text.texture.reset(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
        if (!text.texture)
            throw std::runtime_error(std::string("cannot make a text texture: ") + SDL_GetError());
        SDL_SetTextureBlendMode(text.texture.get(), SDL_BLENDMODE_BLEND);
    }
    // An empty text without outline has width 0, so it costs nothing and only the entry limit
    // bounds it.
    const std::size_t cost =
        static_cast<std::size_t>(text.size.w) * static_cast<std::size_t>(text.size.h);
    return cache_.Insert(spec, std::move(text), cost);
}

}  // namespace gs
