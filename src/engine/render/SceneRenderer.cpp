#include "engine/render/SceneRenderer.h"

#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

constexpr uint32_t kEveryLayer = 0xFFFFFFFFu;
// The sprite cache is emptied when it holds this many more renderers than the world has, so
// renderers that are gone do not pile up.
constexpr std::size_t kCacheSlack = 256;

uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

}  // namespace

SceneRenderer::SceneRenderer(const SpriteCatalog& sprites) : sprites_(sprites) {}

void SceneRenderer::AddView(int view, uint32_t layerMask) { views_.push_back({view, layerMask}); }

const Sprite* SceneRenderer::Resolve(const SpriteRenderer& renderer) {
    if (renderer.sprite.empty()) return nullptr;
    ResolvedSprite& cached = resolved_[&renderer];
    if (cached.name == renderer.sprite) return cached.sprite;
    cached = {renderer.sprite, sprites_.Find(renderer.sprite)};
    if (cached.sprite == nullptr && missing_.insert(renderer.sprite).second) {
        Log::Write("no sprite named " + renderer.sprite + " (drawn by " + renderer.Owner().Path() +
                   ")");
    }
    return cached.sprite;
}

std::vector<SceneRenderer::ShownView> SceneRenderer::ShownViews(const Renderer& renderer) const {
    static const std::vector<View> kAllInViewZero{{0, kEveryLayer}};
    std::vector<ShownView> shown;
    for (const View& view : views_.empty() ? kAllInViewZero : views_) {
        if (const OrthoCamera* camera = renderer.View(view.index))
            shown.push_back({view.index, view.layers, camera->VisibleWorldRect()});
    }
    return shown;
}

DrawItem SceneRenderer::ItemOf(const SpriteRenderer& sr, const Sprite& sprite) {
    const GameObject& object = sr.Owner();
    const Vec3 position = object.Position();
    const Vec2 scale = object.LossyScale();
    const Vec2 drawnAt = Vec2{position.x, position.y} + sr.drawOffset;
    DrawItem item =
        DrawItem::SpriteAt(sprite, {drawnAt.x, drawnAt.y}, sr.flipX ? -scale.x : scale.x,
                           sr.flipY ? -scale.y : scale.y);
    item.rotation = object.Rotation();
    item.sortingOrder = sr.sortingOrder;
    item.z = position.z;
    item.color = Rgba::FromFloats(sr.color.r, sr.color.g, sr.color.b, sr.color.a);
    return item;
}

void SceneRenderer::Submit(const World& world, Renderer& renderer) {
    const std::vector<ShownView> views = ShownViews(renderer);
    uint32_t shownLayers = 0;
    for (const ShownView& view : views) shownLayers |= view.layers;
    if (resolved_.size() > world.Sprites().size() + kCacheSlack) resolved_.clear();
    for (const SpriteRenderer* sr : world.Sprites()) {
        const uint32_t bit = LayerBit(sr->Owner().Layer());
        if (sr->color.a <= 0.0f || (shownLayers & bit) == 0) continue;
        const Sprite* sprite = Resolve(*sr);
        if (sprite == nullptr) continue;
        DrawItem item = ItemOf(*sr, *sprite);
        const std::optional<RectF> bounds = ItemBounds(item);
        for (const ShownView& view : views) {
            if ((view.layers & bit) == 0 || !IsVisible(*bounds, view.visible, item.clip)) continue;
            item.view = view.index;
            renderer.Submit(item);
        }
    }
}

}  // namespace gs
