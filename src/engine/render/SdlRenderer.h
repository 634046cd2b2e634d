#pragma once
// The renderer of both SDL outputs (window and off-screen): the same drawing calls for each,
// so a screenshot shows what the window shows. Atlases are decoded when a frame first needs them
// (all a frame needs at once, side by side) and held once: as a texture (the decoded pixels are
// freed), or on a software output as the decoded image, from which every sprite is cut into a
// cached texture of its own at its drawn size (pre-scaled, since SDL's own scaled blits are slow
// and coarse there; an opaque sprite's tint is baked in too, so it is drawn by a plain copy).
// Mirrored sprites are flipped as they are drawn. On an image in memory the cut sprites are
// drawn by the sprite blitter instead of SDL (the same bytes, sooner), each only where no opaque
// sprite drawn later covers it. Texts come from the text
// cache.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/CoveredAreas.h"
#include "engine/render/FontSet.h"
#include "engine/render/LruCache.h"
#include "engine/render/RenderOutput.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenMapping.h"
#include "engine/render/SpriteBlit.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/TextCache.h"

namespace gs {

struct ScaledSpriteKey {
    uint64_t atlas = 0;
    RectI source;
    int width = 0;
    int height = 0;
    uint8_t flags = 0;  // 1 flip x, 2 flip y, 4 sliced
    Rgba tint;          // baked into the pixels (opaque sprites only)
    friend bool operator==(const ScaledSpriteKey&, const ScaledSpriteKey&) = default;
};

struct ScaledSpriteKeyHash {
    std::size_t operator()(const ScaledSpriteKey& k) const;
};

class SdlRenderer final : public Renderer {
  public:
    SdlRenderer(std::unique_ptr<RenderOutput> output, std::unique_ptr<FontSet> fonts,
                SizeI designSize = {720, 1280});
    ~SdlRenderer() override;

    PointF MeasureText(const std::string& text, const TextStyle& style, int view) override;
    SizeI OutputSize() const override { return output_->PixelSize(); }
    void CaptureNextFrame(std::string pngPath) override { capturePath_ = std::move(pngPath); }

    RenderOutput& Output() { return *output_; }
    // Where the design screen lies in the output, for turning pointer positions into design points.
    ScreenMapping Mapping() const;
    const TextCache& Texts() const { return texts_; }
    std::size_t ScaledSpritesCached() const { return scaled_.Size(); }

  protected:
    void BeginDraw(Rgba clearColor) override;
    void PrepareDraw(const std::vector<const DrawItem*>& items) override;
    std::optional<RectF> TextBounds(const DrawItem& item, const OrthoCamera& view) override;
    void DrawOne(const DrawItem& item, const OrthoCamera& view) override;
    void EndDraw() override;

  private:
    // What the renderer holds of one atlas: its texture, or on a software output its pixels.
    struct AtlasImage {
        TexturePtr texture;
        SurfacePtr pixels;
    };
    // A sprite cut at its drawn size: for the blitter on an image output, else (and for SDL to
    // turn it) as a texture.
    struct CutSprite {
        BlitImage image;
        TexturePtr texture;
    };
    void Keep(const SpriteAtlas& atlas, SurfacePtr pixels);
    const AtlasImage& ImageOf(const SpriteAtlas& atlas);
    CutSprite& Cut(const Sprite& sprite, const SpriteShape& shape, int width, int height,
                   float borderScale, Rgba tint = Rgba::White());
    SDL_Texture* TextureOf(CutSprite& cut);
    void DrawCutSprite(const DrawItem& item, const SpriteShape& shape, const RectF& out,
                       const OrthoCamera& view);
    void DrawAtlasSprite(const DrawItem& item, const SpriteShape& shape, const RectF& out,
                         const OrthoCamera& view);
    float OutputPixelsPerUnit(const OrthoCamera& view) const;
    RectF ToOutput(const RectF& rect, const OrthoCamera& view) const;
    SDL_Rect ClipOf(const DrawItem& item, const OrthoCamera& view) const;
    void ApplyClip(const DrawItem& item, const OrthoCamera& view);
    PlannedDraw PlanBlit(const DrawItem& item, const OrthoCamera& view) const;
    void PlanCovers(const std::vector<const DrawItem*>& items);
    void FillClear();
    void DrawSprite(const DrawItem& item, const SpriteShape& shape, const OrthoCamera& view);
    void DrawSliced(SDL_Texture* texture, const Sprite& sprite, const SDL_Rect& dst,
                    float borderScale);
    void DrawRectShape(const DrawItem& item, const RectShape& shape, const OrthoCamera& view);
    void DrawTurnedRect(const DrawItem& item, const RectShape& shape, const OrthoCamera& view);
    static std::array<SDL_FPoint, 4> TurnedCorners(const RectF& r, float inset,
                                                   const DrawItem& item);
    void FillQuad(const SDL_FPoint (&corners)[4], Rgba c);
    void DrawText(const DrawItem& item, const TextShape& shape, const OrthoCamera& view);
    void Capture(const std::string& path);

    std::unique_ptr<RenderOutput> output_;
    std::unique_ptr<FontSet> fonts_;
    TextCache texts_;
    SizeI design_;
    ScreenMapping mapping_;
    std::unordered_map<uint64_t, AtlasImage> atlases_;
    LruCache<ScaledSpriteKey, CutSprite, ScaledSpriteKeyHash> scaled_;
    std::optional<SDL_Rect> clip_;
    Rgba clearColor_ = Rgba::Black();
    CoveredAreas covered_;     // what of the clear and each blitted sprite this frame shows
    std::size_t drawn_ = 0;    // the clear and the items drawn so far this frame
    std::size_t drawing_ = 0;  // the index in the plan of the item being drawn
    std::string capturePath_;
};

}  // namespace gs
