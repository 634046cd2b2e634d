#pragma once
// Every sprite the game can draw, by name. Sprite tables are JSON files beside their atlas PNG
// (content/art/*.json, written by tools/artgen):
//   { "atlas": "units.png", "pixelsPerUnit": 100, "opaque": false,
//     "sprites": { "name": { "rect": [x, y, w, h], "pivot": [px, py], "border": [l, b, r, t],
//                            "pixelsPerUnit": 100 } },
//     "sheets": { "soldierIcon": ["soldierIcon_0", ...] },
//     "clips": { "name": { "frames": ["a", "b"], "fps": 8, "loop": true } } }
// "pivot", "border", the per-sprite "pixelsPerUnit", "sheets" and "clips" are optional.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/SdlHandles.h"
#include "engine/render/Sprite.h"

namespace gs {

// An atlas read from a file holds no pixels: a renderer decodes it when it first draws one of
// its sprites and keeps it once, as a texture (or, drawing on the CPU, as the decoded image).
struct SpriteAtlas {
    uint64_t id = 0;      // unique in the process: renderers key their textures by it
    std::string name;     // the image's file name
    std::string file;     // the PNG it is decoded from; empty for an atlas made in code
    SurfacePtr pixels;    // ARGB8888: the pixels of an atlas made in code
    int width = 0;        // pixels
    int height = 0;       // pixels
    bool opaque = false;  // no transparent pixels: drawn without blending

    // The atlas image in ARGB8888, for the caller to keep. Throws std::runtime_error naming the
    // file when it cannot be decoded.
    SurfacePtr Decode() const;
};

// Decodes the atlases side by side on worker threads; the images come back in the order asked.
std::vector<SurfacePtr> DecodeAtlases(const std::vector<const SpriteAtlas*>& atlases);

class SpriteCatalog {
  public:
    SpriteCatalog() = default;
    SpriteCatalog(const SpriteCatalog&) = delete;
    SpriteCatalog& operator=(const SpriteCatalog&) = delete;

    // Loads every *.json table of the folder, in name order; atlas images are only sized here
    // (from the PNG header), not decoded. Throws std::runtime_error naming the file (and
    // sprite) on a missing or non-PNG atlas, bad JSON, a rectangle outside its atlas, a
    // duplicate sprite name or a sheet or clip naming an unknown sprite.
    void LoadFolder(const std::string& folder);
    void LoadTable(const std::string& jsonFile);

    // Adds an atlas made in code; the reference stays valid while the catalog lives.
    const SpriteAtlas& AddAtlas(std::string name, SurfacePtr pixels, bool opaque = false);
    // Adds a sprite of an atlas of this catalog; throws std::invalid_argument on a duplicate
    // name, another catalog's atlas or a rectangle outside the atlas.
    const Sprite& AddSprite(Sprite sprite);

    // nullptr when there is no sprite of that name.
    const Sprite* Find(std::string_view name) const;
    // Throws std::out_of_range naming the sprite when it does not exist.
    const Sprite& Get(std::string_view name) const;
    // A sprite list by resource name ("soldierIcon"), in index order; nullptr when unknown.
    const std::vector<const Sprite*>* Sheet(std::string_view name) const;
    const SpriteClip* Clip(std::string_view name) const;

    int AtlasCount() const { return static_cast<int>(atlases_.size()); }
    const SpriteAtlas& Atlas(int index) const {
        return atlases_.at(static_cast<std::size_t>(index));
    }
    std::size_t SpriteCount() const { return sprites_.size(); }
    std::vector<std::string> SpriteNames() const;

  private:
    const SpriteAtlas& AddImageFile(std::string name, std::string file, bool opaque);
    const SpriteAtlas& Keep(SpriteAtlas atlas);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    template <class T>
    using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

    std::deque<SpriteAtlas> atlases_;
    NameMap<Sprite> sprites_;
    NameMap<std::vector<const Sprite*>> sheets_;
    NameMap<SpriteClip> clips_;
};

}  // namespace gs
