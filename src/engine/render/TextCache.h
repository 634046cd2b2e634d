#pragma once
// Rendered texts as textures of one SDL renderer, keyed by everything that changes their pixels
// (text, pixel size, colours, outline, wrap width, alignment, weight). A text drawn again with
// the same key costs no font work. Bounded by entry count and pixel total; the least recently
// used entries go first.
#include <cstddef>

#include "engine/render/LruCache.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/TextRasterizer.h"

namespace gs {

struct TextSpecHash {
    std::size_t operator()(const TextSpec& s) const;
};

struct CachedText {
    TexturePtr texture;  // nullptr when the text has no pixels
    SizeI size;          // pixels
};

struct TextCacheStats {
    uint64_t hits = 0;
    uint64_t misses = 0;
};

class TextCache {
  public:
    TextCache(SDL_Renderer* renderer, FontSet& fonts, std::size_t maxEntries,
              std::size_t maxPixels);

    // The texture for the text, rendered when not cached. The reference is valid until the
    // next call.
    const CachedText& Get(const TextSpec& spec);
    // Size in pixels, through the same cache (so measuring then drawing renders once).
    SizeI Measure(const TextSpec& spec) { return Get(spec).size; }

    void Clear() { cache_.Clear(); }
    std::size_t Size() const { return cache_.Size(); }
    std::size_t Pixels() const { return cache_.Cost(); }
    uint64_t Evictions() const { return cache_.Evictions(); }
    const TextCacheStats& Stats() const { return stats_; }
    const FontWork& Work() const { return rasterizer_.Work(); }

  private:
    SDL_Renderer* renderer_;
    TextRasterizer rasterizer_;
    LruCache<TextSpec, CachedText, TextSpecHash> cache_;
    TextCacheStats stats_;
};

}  // namespace gs
