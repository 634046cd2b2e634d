#pragma once
// Draws a scene: every live sprite of a World (World::Sprites) becomes a draw item at its
// object's world transform (position, rotation, scale; a negative scale or flipX/flipY mirrors
// it about its pivot), tinted by its colour, ordered by its sortingOrder and then by z. Each
// view draws the objects whose layer is in its mask, as the engine's cameras cull by layer;
// sprites a view's camera does not see are dropped before any draw item is made, so a tall
// tower costs little more than what is on screen. A sprite renderer's name is looked up once
// and again only when it changes.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteCatalog.h"

namespace gs {

class World;
class SpriteRenderer;

class SceneRenderer {
  public:
    explicit SceneRenderer(const SpriteCatalog& sprites);

    // The renderer view `view` draws objects on the layers of `layerMask`. Without any view
    // added, view 0 draws every layer.
    void AddView(int view, uint32_t layerMask);
    void ClearViews() { views_.clear(); }

    // Submits the scene's sprites that its views show to a frame begun on `renderer` (whose
    // views must be set first).
    void Submit(const World& world, Renderer& renderer);

    // Sprite names that were asked for and do not exist (each is logged once).
    const std::unordered_set<std::string>& MissingSprites() const { return missing_; }

  private:
    struct View {
        int index;
        uint32_t layers;
    };
    struct ShownView {
        int index;
        uint32_t layers;
        RectF visible;  // the world rectangle its camera sees
    };
    // The sprite found for a renderer's name, kept by the renderer's place in World::Sprites.
    struct ResolvedSprite {
        const SpriteRenderer* renderer = nullptr;
        std::string name;
        const Sprite* sprite = nullptr;  // nullptr when the catalog has no such sprite
    };
    // Where a sprite lands in the world this frame.
    struct Placement {
        PointF at;
        float scaleX, scaleY;  // negative when mirrored
        float z;
        float rotation;
        RectF bounds;  // rotation included
    };
    std::vector<ShownView> ShownViews(const Renderer& renderer) const;
    const Sprite* Resolve(const SpriteRenderer& renderer, ResolvedSprite& cached);
    static Placement PlacementOf(const SpriteRenderer& sr, const Sprite& sprite);
    static DrawItem ItemOf(const SpriteRenderer& sr, const Sprite& sprite, const Placement& placed);

    const SpriteCatalog& sprites_;
    std::vector<View> views_;
    std::vector<ResolvedSprite> resolved_;
    std::unordered_set<std::string> missing_;
};

}  // namespace gs
