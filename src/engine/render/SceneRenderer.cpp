/*
 * Turns the sprites of a World into draw items for a Renderer. Submit finds the views that have a
 * camera, then takes each sprite through the cheap tests of alpha and layer before the name
 * lookup, the placement and the visibility test per view. Lookup results stay in resolved_ between
 * calls, one slot per place in World::Sprites, so a slot is checked against its renderer before it
 * is used.
 */
#include "engine/render/SceneRenderer.h"

#include <optional>

#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

constexpr uint32_t kEveryLayer = 0xFFFFFFFFu;

// A layer outside 0 to 31 gets no bit, so it matches no mask, not even kEveryLayer; it also keeps
// the shift within the 32 bits.
uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

}  // namespace

SceneRenderer::SceneRenderer(const SpriteCatalog& sprites) : sprites_(sprites) {}

void SceneRenderer::AddView(int view, uint32_t layerMask) { views_.push_back({view, layerMask}); }

// A renderer that moved to another slot fails the address test and is looked up again. A failed
// lookup is kept too, as nullptr, so it is not repeated each frame.
const Sprite* SceneRenderer::Resolve(const SpriteRenderer& renderer, ResolvedSprite& cached) {
    if (cached.renderer == &renderer && cached.name == renderer.sprite) return cached.sprite;
    cached = {&renderer, renderer.sprite,
              renderer.sprite.empty() ? nullptr : sprites_.Find(renderer.sprite)};
    // insert reports true only for a name not yet in the set, which limits the log to one line per
    // name.
    if (cached.sprite == nullptr && !renderer.sprite.empty() &&
        missing_.insert(renderer.sprite).second) {
        Log::Write("no sprite named " + renderer.sprite + " (drawn by " + renderer.Owner().Path() +
                   ")");
    }
    return cached.sprite;
}

std::vector<SceneRenderer::ShownView> SceneRenderer::ShownViews(const Renderer& renderer) const {
    static const std::vector<View> kAllInViewZero{{0, kEveryLayer}};
    std::vector<ShownView> shown;
    // A view without a camera is left out, so nothing is submitted to it.
    for (const View& view : views_.empty() ? kAllInViewZero : views_) {
        if (const OrthoCamera* camera = renderer.View(view.index))
            shown.push_back({view.index, view.layers, camera->VisibleWorldRect()});
    }
    return shown;
}

SceneRenderer::Placement SceneRenderer::PlacementOf(const SpriteRenderer& sr,
                                                    const Sprite& sprite) {
    const GameObject& object = sr.Owner();
    const Vec3 position = object.Position();
    const Vec2 scale = object.LossyScale();
    const Vec2 drawnAt = Vec2{position.x, position.y} + sr.drawOffset;
    Placement placed{{drawnAt.x, drawnAt.y},
                     sr.flipX ? -scale.x : scale.x,
                     sr.flipY ? -scale.y : scale.y,
                     position.z,
                     object.Rotation(),
                     {}};
    placed.bounds =
        RotatedBounds(sprite.WorldRectAt(placed.at, placed.scaleX, placed.scaleY), placed.rotation,
                      MirroredPivot(sprite.pivot, placed.scaleX, placed.scaleY));
    return placed;
}

void SceneRenderer::Submit(const World& world, Renderer& renderer) {
    const std::vector<ShownView> views = ShownViews(renderer);
    uint32_t shownLayers = 0;
    // With masks 0b001 and 0b100 the union is 0b101, and a sprite on layer 1 (0b010) is dropped
    // before its name is looked up.
    for (const ShownView& view : views) shownLayers |= view.layers;
    const std::vector<SpriteRenderer*>& all = world.Sprites();
    // Old slots survive the resize; new ones hold a null renderer and miss on first use.
    resolved_.resize(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        const SpriteRenderer& sr = *all[i];
        const uint32_t bit = LayerBit(sr.Owner().Layer());
        if (sr.color.a <= 0.0f || (shownLayers & bit) == 0) continue;
        const Sprite* sprite = Resolve(sr, resolved_[i]);
        if (sprite == nullptr) continue;
        const Placement placed = PlacementOf(sr, *sprite);
        std::optional<DrawItem> item;
        for (const ShownView& view : views) {
            if ((view.layers & bit) == 0 || !IsVisible(placed.bounds, view.visible, std::nullopt))
                continue;
            // Built for the first view that sees the sprite; later views change only the view
            // index.
            if (!item) item = ItemOf(sr, *sprite, placed);
            item->view = view.index;
            renderer.Submit(*item);
        }
    }
}

DrawItem SceneRenderer::ItemOf(const SpriteRenderer& sr, const Sprite& sprite,
                               const Placement& placed) {
    DrawItem item = DrawItem::SpriteAt(sprite, placed.at, placed.scaleX, placed.scaleY);
    item.rotation = placed.rotation;
    item.sortingOrder = sr.sortingOrder;
    item.z = placed.z;
    item.color = Rgba::FromFloats(sr.color.r, sr.color.g, sr.color.b, sr.color.a);
    return item;
}

}  // namespace gs
