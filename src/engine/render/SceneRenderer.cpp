#include "engine/render/SceneRenderer.h"

#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

constexpr uint32_t kEveryLayer = 0xFFFFFFFFu;

uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

}  // namespace

SceneRenderer::SceneRenderer(const SpriteCatalog& sprites) : sprites_(sprites) {}

void SceneRenderer::AddView(int view, uint32_t layerMask) { views_.push_back({view, layerMask}); }

const Sprite* SceneRenderer::Resolve(const SpriteRenderer& renderer) {
    if (renderer.sprite.empty()) return nullptr;
    if (const Sprite* sprite = sprites_.Find(renderer.sprite)) return sprite;
    if (missing_.insert(renderer.sprite).second) {
        Log::Write("no sprite named " + renderer.sprite + " (drawn by " + renderer.Owner().Path() +
                   ")");
    }
    return nullptr;
}

void SceneRenderer::Submit(const World& world, Renderer& renderer) {
    static const std::vector<View> kAllInViewZero{{0, kEveryLayer}};
    const std::vector<View>& views = views_.empty() ? kAllInViewZero : views_;
    for (const SpriteRenderer* sr : world.Sprites()) {
        if (sr->color.a <= 0.0f) continue;
        const Sprite* sprite = Resolve(*sr);
        if (sprite == nullptr) continue;
        const GameObject& object = sr->Owner();
        const Vec3 position = object.Position();
        const Vec2 scale = object.LossyScale();
        const Vec2 drawnAt = Vec2{position.x, position.y} + sr->drawOffset;
        DrawItem item =
            DrawItem::SpriteAt(*sprite, {drawnAt.x, drawnAt.y}, sr->flipX ? -scale.x : scale.x,
                               sr->flipY ? -scale.y : scale.y);
        item.rotation = object.Rotation();
        item.sortingOrder = sr->sortingOrder;
        item.z = position.z;
        item.color = Rgba::FromFloats(sr->color.r, sr->color.g, sr->color.b, sr->color.a);
        const uint32_t bit = LayerBit(object.Layer());
        for (const View& view : views) {
            if ((view.layers & bit) == 0) continue;
            item.view = view.index;
            renderer.Submit(item);
        }
    }
}

}  // namespace gs
