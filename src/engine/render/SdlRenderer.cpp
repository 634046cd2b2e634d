/*
 * Draws a frame of sprites, rectangles and text through SDL. BeginDraw fits the design area to the
 * output, PrepareDraw plans which sprites hide others, fills the background and loads atlases,
 * DrawOne draws each item, and EndDraw captures and presents. Items must reach DrawOne in the
 * order PrepareDraw got them, since a running count links each to its entry in the plan. Sprites
 * take one of three routes: blitted into the output's image, copied from a texture of their own on
 * other software outputs, or copied from the atlas texture on a GPU.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <stdexcept>

#include "engine/render/ImageResample.h"

namespace gs {
namespace {

// Pre-scaled sprites kept for the software output (pixels; 4 bytes each).
constexpr std::size_t kScaledCacheEntries = 2048;
// 24u << 20 is 25,165,824 pixels, or 96 MiB at 4 bytes each.
constexpr std::size_t kScaledCachePixels = 24u << 20;
// The clear of the design area goes before the frame's items in the plan of covered areas.
constexpr std::size_t kClearDraw = 0;

// Position and size are rounded apart, so a sprite keeps its pixel size while it moves, and with
// it its entry in the cache of cut sprites. At x 0.4 and width 10.4 the result is x 0 and width
// 10, where rounding the right edge (10.8) would give 11.
SDL_Rect Snap(const RectF& r) {
    const int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
    return {x, y, static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h))};
}

SDL_Rect ToSdl(const RectI& r) { return {r.x, r.y, r.w, r.h}; }

// Textures are shared between items and keep their last colour, alpha and blend mode, so all three
// are set before each copy. Blending is left off only when neither the texture nor the tint lets
// anything through.
void SetTint(SDL_Texture* texture, Rgba c, bool opaqueTexture) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture,
                            opaqueTexture && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

std::size_t Mix(std::size_t h, std::size_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

SDL_RendererFlip FlipOf(const SpriteShape& shape) {
    return static_cast<SDL_RendererFlip>((shape.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                         (shape.flipY ? SDL_FLIP_VERTICAL : 0));
}

// Draws `src` of the texture into `out` turned about the item's pivot and flipped as it asks.
void CopyTurned(SDL_Renderer* r, SDL_Texture* texture, const SDL_Rect* src, const RectF& out,
                const DrawItem& item, const SpriteShape& shape) {
    // The pivot counts up from the bottom, SDL's centre down from the top: pivot (0.5, 0.25) on 40
    // x 80 pixels gives centre (20, 60). The angle is negated because SDL turns clockwise and
    // items turn counter-clockwise.
    const SDL_FRect dst{out.x, out.y, out.w, out.h};
    const SDL_FPoint center{item.pivot.x * out.w, (1.0f - item.pivot.y) * out.h};
    SDL_RenderCopyExF(r, texture, src, &dst, -item.rotation, &center, FlipOf(shape));
}

// SDL copies the pixels into the texture, so the caller still owns the surface and may free it
// afterwards.
TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* pixels) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, pixels));
    if (!texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    return texture;
}

}  // namespace

std::size_t ScaledSpriteKeyHash::operator()(const ScaledSpriteKey& k) const {
    std::size_t h = std::hash<uint64_t>{}(k.atlas);
    // The tint's alpha is left out of the hash; the tints DrawCutSprite builds all have alpha 255,
    // so it would not spread them.
    for (int v : {k.source.x, k.source.y, k.source.w, k.source.h, k.width, k.height,
                  static_cast<int>(k.flags), k.tint.r << 16 | k.tint.g << 8 | k.tint.b}) {
        h = Mix(h, static_cast<std::size_t>(v));
    }
    return h;
}

// Members are initialised in the order of their declaration, so output_ and fonts_ have to be
// declared before texts_ and mapping_, which read them here.
SdlRenderer::SdlRenderer(std::unique_ptr<RenderOutput> output, std::unique_ptr<FontSet> fonts,
                         SizeI designSize)
    : output_(std::move(output)),
      fonts_(std::move(fonts)),
      texts_(output_->Sdl(), *fonts_, fonts_->Settings().textCacheEntries,
             fonts_->Settings().textCachePixels),
      design_(designSize),
      mapping_(output_->PixelSize(), static_cast<float>(designSize.w),
               static_cast<float>(designSize.h)),
      scaled_(kScaledCacheEntries, kScaledCachePixels) {}

SdlRenderer::~SdlRenderer() {
    // Textures go before the renderer that owns them.
    texts_.Clear();
    scaled_.Clear();
    atlases_.clear();
}

// Works from the output's present size; mapping_ is the copy the drawing methods use, and it
// changes only when BeginDraw or MeasureText stores a new one.
ScreenMapping SdlRenderer::Mapping() const {
    return ScreenMapping(output_->PixelSize(), static_cast<float>(design_.w),
                         static_cast<float>(design_.h));
}

float SdlRenderer::OutputPixelsPerUnit(const OrthoCamera& view) const {
    // A camera at 100 design pixels per unit under a scale of 1.5 gives 150 output pixels per
    // unit.
    return view.PixelsPerUnit() * mapping_.Scale();
}

RectF SdlRenderer::ToOutput(const RectF& rect, const OrthoCamera& view) const {
    return mapping_.DesignToOutput(view.WorldRectToScreen(rect));
}

void SdlRenderer::BeginDraw(Rgba clearColor) {
    // A resized output takes effect here, and the mapping then holds while the frame is drawn.
    mapping_ = Mapping();
    SDL_Renderer* r = output_->Sdl();
    // A clip left from the last frame would cut the background fill. clip_ mirrors SDL's state, so
    // the two are reset together.
    SDL_RenderSetClipRect(r, nullptr);
    clip_.reset();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    const SDL_Rect area = Snap(mapping_.DesignArea());
    const SizeI out = mapping_.Output();
    // When the design area fills the output there are no bars, and the full clear is saved.
    if (area.x > 0 || area.y > 0 || area.w < out.w || area.h < out.h) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);  // the letterbox bars
        SDL_RenderClear(r);
    }
    clearColor_ = clearColor;  // filled once the frame's items are known
}

// The design area in the clear colour, on an image only where no opaque sprite covers it.
void SdlRenderer::FillClear() {
    SDL_Renderer* r = output_->Sdl();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, clearColor_.r, clearColor_.g, clearColor_.b, 255);
    // Without an image PlanCovers makes no plan, so the whole area is filled. The colour's own
    // alpha is ignored: the background is written with 255.
    if (output_->Image() == nullptr) {
        const SDL_Rect area = Snap(mapping_.DesignArea());
        SDL_RenderFillRect(r, &area);
        return;
    }
    for (const SDL_Rect& part : covered_.VisibleParts(kClearDraw)) SDL_RenderFillRect(r, &part);
}

void SdlRenderer::EndDraw() {
    if (!capturePath_.empty()) {
        // The path is taken out before the capture, so a capture that throws is not tried again on
        // the next frame. It runs before Present because SDL does not promise the frame's contents
        // afterwards.
        std::string path = std::move(capturePath_);
        capturePath_.clear();
        Capture(path);
    }
    output_->Present();
}

void SdlRenderer::Capture(const std::string& path) {
    SDL_Renderer* r = output_->Sdl();
    SDL_RenderSetClipRect(r, nullptr);
    clip_.reset();
    const SDL_Rect area = Snap(mapping_.DesignArea());
    SDL_Surface* image = output_->Image();
    SurfacePtr copy;
    // The output's image can be saved as it is only when the design area covers it exactly;
    // otherwise the area is read back into a copy, which leaves out the bars.
    if (image == nullptr || area.x != 0 || area.y != 0 || area.w != image->w ||
        area.h != image->h) {
        // An area that rounds to nothing still gets a surface of at least 1 x 1.
        copy = MakeArgbSurface(std::max(1, area.w), std::max(1, area.h));
        if (SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_ARGB8888, copy->pixels, copy->pitch) !=
            0) {
            throw std::runtime_error(path + ": cannot read the frame: " + SDL_GetError());
        }
        image = copy.get();
    } else {
        // SDL queues its drawing; what is still waiting must reach the image before it is saved.
        SDL_RenderFlush(r);
    }
    if (IMG_SavePNG(image, path.c_str()) != 0)
        throw std::runtime_error(path + ": cannot write the PNG: " + IMG_GetError());
}

SDL_Rect SdlRenderer::ClipOf(const DrawItem& item, const OrthoCamera& view) const {
    RectF area = mapping_.DesignToOutput(view.ViewportPixels());
    // The item's clip is in world units of its view, so it goes through the same mapping as the
    // item and can only narrow the viewport.
    if (item.clip) area = area.Intersect(ToOutput(*item.clip, view));
    return Snap(area);
}

void SdlRenderer::ApplyClip(const DrawItem& item, const OrthoCamera& view) {
    const SDL_Rect rect = ClipOf(item, view);
    // Neighbouring items often share a clip, and an unchanged one needs no call to SDL.
    if (clip_ && clip_->x == rect.x && clip_->y == rect.y && clip_->w == rect.w &&
        clip_->h == rect.h)
        return;
    SDL_RenderSetClipRect(output_->Sdl(), &rect);
    clip_ = rect;
}

void SdlRenderer::DrawOne(const DrawItem& item, const OrthoCamera& view) {
    // The number is taken before any early return, so an item that is clipped away still uses up
    // its entry and the later ones stay in step. The first item gets 1, as 0 is the background.
    drawing_ = drawn_++;
    ApplyClip(item, view);
    if (clip_ && (clip_->w <= 0 || clip_->h <= 0)) return;
    if (const auto* sprite = std::get_if<SpriteShape>(&item.shape)) {
        DrawSprite(item, *sprite, view);
    } else if (const auto* box = std::get_if<RectShape>(&item.shape)) {
        DrawRectShape(item, *box, view);
    } else {
        DrawText(item, std::get<TextShape>(item.shape), view);
    }
}

// Where the sprite blitter will draw the item, and whether it overwrites all it covers there
// (an opaque sprite drawn whole: no blending); nothing when the blitter does not draw it.
PlannedDraw SdlRenderer::PlanBlit(const DrawItem& item, const OrthoCamera& view) const {
    const auto* shape = std::get_if<SpriteShape>(&item.shape);
    // Turned sprites go through SDL, not the blitter, so they get an empty entry and hide nothing.
    if (shape == nullptr || shape->sprite == nullptr || shape->sprite->atlas == nullptr ||
        item.rotation != 0.0f)
        return {};
    // Snapped just as DrawCutSprite does it, so the planned rectangle matches the pixels really
    // drawn.
    const SDL_Rect dst = Snap(ToOutput(shape->rect, view)), clip = ClipOf(item, view);
    const SizeI size = output_->PixelSize();
    const SDL_Rect image{0, 0, size.w, size.h};
    PlannedDraw planned;
    // Only the part inside both the clip and the image counts: a 50 x 50 sprite at x -10 and y 0,
    // clipped by nothing else, is planned as 40 x 50 at x 0.
    if (dst.w <= 0 || dst.h <= 0 || !SDL_IntersectRect(&dst, &clip, &planned.rect) ||
        !SDL_IntersectRect(&planned.rect, &image, &planned.rect))
        return {};
    planned.overwrites = shape->sprite->atlas->opaque && item.color.a == 255;
    return planned;
}

// Entry 0 of the plan is the background and entry i + 1 is items[i], including items the blitter
// does not draw. The view of each item must have a camera whenever the output has an image.
void SdlRenderer::PlanCovers(const std::vector<const DrawItem*>& items) {
    // Reset even when no plan is made, because DrawOne counts on every kind of output.
    drawn_ = kClearDraw + 1;
    if (output_->Image() == nullptr) return;
    const SizeI size = output_->PixelSize();
    const SDL_Rect image{0, 0, size.w, size.h}, area = Snap(mapping_.DesignArea());
    std::vector<PlannedDraw> planned(1, {{}, true});
    planned.reserve(items.size() + 1);
    SDL_IntersectRect(&area, &image, &planned[kClearDraw].rect);
    for (const DrawItem* item : items) planned.push_back(PlanBlit(*item, *View(item->view)));
    covered_.Plan(planned);
}

void SdlRenderer::PrepareDraw(const std::vector<const DrawItem*>& items) {
    // The plan comes first, since FillClear asks it which parts of the background stay visible.
    PlanCovers(items);
    FillClear();
    std::vector<const SpriteAtlas*> missing;
    for (const DrawItem* item : items) {
        const auto* shape = std::get_if<SpriteShape>(&item->shape);
        if (shape == nullptr || shape->sprite == nullptr || shape->sprite->atlas == nullptr)
            continue;
        const SpriteAtlas* atlas = shape->sprite->atlas;
        // Many sprites share an atlas; the search keeps each one in the list once, so it is
        // decoded once.
        if (!atlases_.contains(atlas->id) &&
            std::find(missing.begin(), missing.end(), atlas) == missing.end())
            missing.push_back(atlas);
    }
    if (missing.empty()) return;
    // Drawing on the CPU keeps the decoded images, so they are decoded side by side. A GPU
    // output keeps only the textures: each image is uploaded and freed before the next is
    // decoded, which keeps the window's peak memory down.
    if (!output_->IsSoftware()) {
        for (const SpriteAtlas* atlas : missing) Keep(*atlas, atlas->Decode());
        return;
    }
    std::vector<SurfacePtr> images = DecodeAtlases(missing);
    for (std::size_t i = 0; i < missing.size(); ++i) Keep(*missing[i], std::move(images[i]));
}

// Takes over the decoded pixels. A software output keeps them for Cut to read from; otherwise they
// are uploaded and freed on return. An atlas id that is already held is not replaced.
void SdlRenderer::Keep(const SpriteAtlas& atlas, SurfacePtr pixels) {
    AtlasImage image;
    if (output_->IsSoftware()) {
        image.pixels = std::move(pixels);
    } else {
        image.texture = MakeTexture(output_->Sdl(), pixels.get());
    }
    atlases_.emplace(atlas.id, std::move(image));
}

const SdlRenderer::AtlasImage& SdlRenderer::ImageOf(const SpriteAtlas& atlas) {
    auto it = atlases_.find(atlas.id);
    if (it != atlases_.end()) return it->second;
    // Reached only for an atlas PrepareDraw did not load; it is then decoded in the middle of
    // drawing.
    Keep(atlas, atlas.Decode());
    return atlases_.at(atlas.id);
}

// The sprite cut from the atlas image at `width` x `height` pixels: an exact copy at its own
// size, resampled otherwise, mirrored as the shape asks.
SdlRenderer::CutSprite& SdlRenderer::Cut(const Sprite& sprite, const SpriteShape& shape, int width,
                                         int height, float borderScale, Rgba tint) {
    // The flags are packed as bits: a sprite both flipped in x and sliced has 1 | 4 = 5.
    ScaledSpriteKey key{sprite.atlas->id,
                        sprite.rect,
                        width,
                        height,
                        static_cast<uint8_t>((shape.flipX ? 1 : 0) | (shape.flipY ? 2 : 0) |
                                             (shape.sliced ? 4 : 0)),
                        tint};
    if (CutSprite* hit = scaled_.Find(key)) return *hit;
    const SDL_Surface* atlas = ImageOf(*sprite.atlas).pixels.get();
    const RectI& from = sprite.rect;
    SurfacePtr pixels;
    // Slicing comes before the flips and takes no account of them, in the same order of choice as
    // DrawAtlasSprite.
    if (shape.sliced) {
        pixels = ComposeSliced(atlas, from, sprite.border, width, height, borderScale);
    } else if (width == from.w && height == from.h) {
        pixels = CopyRegion(atlas, from, shape.flipX, shape.flipY);
    } else {
        pixels = ResampleRegion(atlas, from, width, height, shape.flipX, shape.flipY);
    }
    if (tint != Rgba::White()) {
        // Opaque sprites are copied with their tint in them; translucent ones (drawn by the
        // blitter only) blended with it premultiplied.
        (sprite.atlas->opaque ? ApplyTint : PremultiplyTint)(pixels.get(), tint);
    }
    CutSprite cut;
    // For the blitter the pixels stay in memory and no texture is made yet; TextureOf adds one if
    // it is asked for.
    if (output_->Image() != nullptr) {
        cut.image = BlitImage(std::move(pixels));
    } else {
        cut.texture = MakeTexture(output_->Sdl(), pixels.get());
    }
    // The cost is in pixels, the unit of kScaledCachePixels: a 200 x 100 cut counts as 20,000.
    const std::size_t cost = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    return scaled_.Insert(key, std::move(cut), cost);
}

SDL_Texture* SdlRenderer::TextureOf(CutSprite& cut) {
    // On an output with an image only turned sprites come here, so the texture is made at first
    // use and then stays with the cut.
    if (!cut.texture) {
        cut.texture = MakeTexture(output_->Sdl(), cut.image.Pixels());
    }
    return cut.texture.get();
}

void SdlRenderer::DrawSprite(const DrawItem& item, const SpriteShape& shape,
                             const OrthoCamera& view) {
    if (shape.sprite == nullptr || shape.sprite->atlas == nullptr) return;
    const RectF out = ToOutput(shape.rect, view);
    if (output_->IsSoftware()) {
        DrawCutSprite(item, shape, out, view);
    } else {
        DrawAtlasSprite(item, shape, out, view);
    }
}

// On the CPU: every sprite from its own texture; a turned one at its own size, which SDL then
// turns and scales, as it would turn its rectangle of the atlas.
void SdlRenderer::DrawCutSprite(const DrawItem& item, const SpriteShape& shape, const RectF& out,
                                const OrthoCamera& view) {
    const Sprite& sprite = *shape.sprite;
    SDL_Renderer* r = output_->Sdl();
    const bool opaque = sprite.atlas->opaque;
    if (item.rotation != 0.0f) {
        // Cut unflipped and at its atlas size, so one cached cut serves all angles, scales and
        // flips; CopyTurned applies those. A turned sprite is therefore stretched whole, never
        // sliced.
        SDL_Texture* texture =
            TextureOf(Cut(sprite, SpriteShape{}, sprite.rect.w, sprite.rect.h, 1));
        SetTint(texture, item.color, opaque);
        CopyTurned(r, texture, nullptr, out, item, shape);
        return;
    }
    const SDL_Rect dst = Snap(out);
    if (dst.w <= 0 || dst.h <= 0) return;
    SDL_Surface* image = output_->Image();
    // drawing_ is the number DrawOne gave this item, which is its entry in the plan.
    const std::span<const SDL_Rect> shown =
        image != nullptr ? covered_.VisibleParts(drawing_) : std::span<const SDL_Rect>{};
    if (image != nullptr && shown.empty()) return;  // hidden by what is drawn later
    SpriteShape effective = shape;
    // Slicing without borders is a plain stretch, so it shares the cut of the unsliced sprite.
    effective.sliced = shape.sliced && !sprite.border.IsZero();
    // Drawn without blending, an opaque sprite's tint is the same baked into its pixels, and
    // a plain copy is several times faster than SDL's tinting copy. The blitter keeps an opaque
    // tint of a translucent sprite premultiplied in its pixels (its alpha may change each frame).
    const bool baked = opaque && item.color.a == 255;
    // A translucent sprite in pure red with alpha 255 is cut with red in its pixels. At alpha 128
    // it uses the white cut and is tinted while drawn, so a fade does not add a cut for each
    // alpha.
    const bool premultiplied =
        image != nullptr && !opaque && item.color.a == 255 && item.color != Rgba::White();
    const Rgba tint{item.color.r, item.color.g, item.color.b, 255};
    // The border scale turns atlas pixels into output pixels: 150 output pixels per unit over a
    // sprite's 100 is 1.5, so a border of 10 becomes 15.
    CutSprite& cut =
        Cut(sprite, effective, dst.w, dst.h, OutputPixelsPerUnit(view) / sprite.pixelsPerUnit,
            baked || premultiplied ? tint : Rgba::White());
    // A colour already in the pixels must not be applied a second time.
    const Rgba drawnTint = baked || premultiplied ? Rgba::White() : item.color;
    if (image != nullptr) {
        SDL_RenderFlush(r);  // what SDL has queued lies below this sprite
        const BlitBlend blend = premultiplied ? BlitBlend::Premultiplied
                                              : BlendFor(!opaque || drawnTint.a != 255, drawnTint);
        // The sprite's own corner is passed with each part, so the parts line up as pieces of one
        // picture.
        for (const SDL_Rect& part : shown)
            cut.image.Draw(image, dst.x, dst.y, part, blend, drawnTint);
        return;
    }
    // Without an image, Cut has already made this texture.
    SDL_Texture* texture = TextureOf(cut);
    SetTint(texture, drawnTint, opaque);
    SDL_RenderCopy(r, texture, nullptr, &dst);
}

// On the GPU: straight from the atlas texture, flipped as it is drawn.
void SdlRenderer::DrawAtlasSprite(const DrawItem& item, const SpriteShape& shape, const RectF& out,
                                  const OrthoCamera& view) {
    const Sprite& sprite = *shape.sprite;
    SDL_Renderer* r = output_->Sdl();
    SDL_Texture* texture = ImageOf(*sprite.atlas).texture.get();
    SetTint(texture, item.color, sprite.atlas->opaque);
    const SDL_Rect src = ToSdl(sprite.rect);
    // Tested before slicing, so a turned sprite is stretched whole here as well.
    if (item.rotation != 0.0f) {
        CopyTurned(r, texture, &src, out, item, shape);
        return;
    }
    const SDL_Rect dst = Snap(out);
    if (dst.w <= 0 || dst.h <= 0) return;
    if (shape.sliced && !sprite.border.IsZero()) {
        DrawSliced(texture, sprite, dst, OutputPixelsPerUnit(view) / sprite.pixelsPerUnit);
    } else if (const SDL_RendererFlip flip = FlipOf(shape); flip != SDL_FLIP_NONE) {
        // With an angle of 0 the centre has no effect, so none is given.
        SDL_RenderCopyEx(r, texture, &src, &dst, 0.0, nullptr, flip);
    } else {
        SDL_RenderCopy(r, texture, &src, &dst);
    }
}

void SdlRenderer::DrawSliced(SDL_Texture* texture, const Sprite& sprite, const SDL_Rect& dst,
                             float borderScale) {
    for (const SlicePiece& piece :
         PlanSlices(sprite.rect, sprite.border, dst.w, dst.h, borderScale)) {
        // A side without a border yields pieces of no width or height, and a small target can do
        // the same.
        if (piece.from.w <= 0 || piece.from.h <= 0 || piece.to.w <= 0 || piece.to.h <= 0) continue;
        SDL_Rect from = ToSdl(piece.from);
        // The pieces are placed relative to the target's corner, while their sources are already
        // in atlas pixels.
        SDL_Rect to{dst.x + piece.to.x, dst.y + piece.to.y, piece.to.w, piece.to.h};
        SDL_RenderCopy(output_->Sdl(), texture, &from, &to);
    }
}

// The corners of `r` inset by `inset` on every side, turned about the item's pivot (output
// pixels, clockwise from the top-left).
std::array<SDL_FPoint, 4> SdlRenderer::TurnedCorners(const RectF& r, float inset,
                                                     const DrawItem& item) {
    // With y down a positive angle turns clockwise, hence the minus. At 90 degrees cs is 0 and sn
    // is -1, so a point 10 right of the pivot lands 10 above it.
    const float radians = -item.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    // Taken from the full rectangle, not the inset one, so the outer and inner corners of an
    // outline turn about the same point.
    const SDL_FPoint origin{r.x + item.pivot.x * r.w, r.y + (1.0f - item.pivot.y) * r.h};
    const SDL_FPoint corners[] = {{r.x + inset, r.y + inset},
                                  {r.x + r.w - inset, r.y + inset},
                                  {r.x + r.w - inset, r.y + r.h - inset},
                                  {r.x + inset, r.y + r.h - inset}};
    std::array<SDL_FPoint, 4> turned{};
    for (std::size_t i = 0; i < 4; ++i) {
        const float dx = corners[i].x - origin.x, dy = corners[i].y - origin.y;
        turned[i] = {origin.x + dx * cs - dy * sn, origin.y + dx * sn + dy * cs};
    }
    return turned;
}

// The corners must go round the quad in order, since it is split into triangles 0-1-2 and 0-2-3.
// Without a texture SDL uses the renderer's blend mode, which DrawRectShape sets before it comes
// here.
void SdlRenderer::FillQuad(const SDL_FPoint (&corners)[4], Rgba c) {
    SDL_Vertex v[4];
    for (std::size_t i = 0; i < 4; ++i) v[i] = {corners[i], {c.r, c.g, c.b, c.a}, {0, 0}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(output_->Sdl(), nullptr, v, 4, indices, 6);
}

void SdlRenderer::DrawTurnedRect(const DrawItem& item, const RectShape& shape,
                                 const OrthoCamera& view) {
    const RectF out = ToOutput(shape.rect, view);
    const auto outer = TurnedCorners(out, 0.0f, item);
    if (shape.outlineWidth <= 0) {
        FillQuad({outer[0], outer[1], outer[2], outer[3]}, item.color);
        return;
    }
    // Limited to half the shorter side, where the inner corners meet; a larger inset would turn
    // the inner rectangle inside out.
    const float w =
        std::min(shape.outlineWidth * OutputPixelsPerUnit(view), std::min(out.w, out.h) * 0.5f);
    const auto inner = TurnedCorners(out, w, item);
    // Four strips that meet along the corner diagonals and do not overlap, so a translucent
    // outline is not darker at its corners. The last strip wraps from corner 3 to 0.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t j = (i + 1) % 4;
        FillQuad({outer[i], outer[j], inner[j], inner[i]}, item.color);
    }
}

void SdlRenderer::DrawRectShape(const DrawItem& item, const RectShape& shape,
                                const OrthoCamera& view) {
    SDL_Renderer* r = output_->Sdl();
    const Rgba c = item.color;
    SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    if (item.rotation != 0.0f) {
        DrawTurnedRect(item, shape, view);
        return;
    }
    const SDL_Rect box = Snap(ToOutput(shape.rect, view));
    if (shape.outlineWidth <= 0) {
        SDL_RenderFillRect(r, &box);
        return;
    }
    // At least one pixel, so a thin outline does not vanish in a small output. The inner max keeps
    // the upper limit from falling below 1 for a box under two pixels, as std::clamp needs.
    const int w =
        std::clamp(static_cast<int>(std::lround(shape.outlineWidth * OutputPixelsPerUnit(view))), 1,
                   std::max(1, std::min(box.w, box.h) / 2));
    // The side edges leave out the corners, which the top and bottom edges already cover, so
    // nothing is blended twice: a 100 x 40 box with width 6 has sides 40 - 12 = 28 high.
    const SDL_Rect edges[] = {{box.x, box.y, box.w, w},
                              {box.x, box.y + box.h - w, box.w, w},
                              {box.x, box.y + w, w, box.h - 2 * w},
                              {box.x + box.w - w, box.y + w, w, box.h - 2 * w}};
    SDL_RenderFillRects(r, edges, 4);
}

std::optional<RectF> SdlRenderer::TextBounds(const DrawItem& item, const OrthoCamera& view) {
    const auto* text = std::get_if<TextShape>(&item.shape);
    if (text == nullptr) return std::nullopt;
    // Uses the mapping last stored, whereas MeasureText takes a new one.
    const float ppu = OutputPixelsPerUnit(view);
    if (!(ppu > 0)) return RectF{};
    // Measured in output pixels, as DrawText will draw it, then divided back into world units.
    const SizeI size = texts_.Measure(TextSpec::FromStyle(text->text, text->style, ppu));
    const float w = static_cast<float>(size.w) / ppu, h = static_cast<float>(size.h) / ppu;
    // Text of 300 x 60 pixels at 150 per unit is 2 x 0.4 units; anchored at (5, 2) with pivot
    // (0.5, 0), its rectangle starts at (4, 2).
    return RectF{text->anchor.x - text->pivot.x * w, text->anchor.y - text->pivot.y * h, w, h};
}

PointF SdlRenderer::MeasureText(const std::string& text, const TextStyle& style, int viewIndex) {
    const OrthoCamera* view = View(viewIndex);
    if (view == nullptr) return {};
    // Text may be measured before a frame begins, when the stored mapping can belong to an older
    // output size.
    mapping_ = Mapping();
    const float ppu = OutputPixelsPerUnit(*view);
    if (!(ppu > 0)) return {};
    const SizeI size = texts_.Measure(TextSpec::FromStyle(text, style, ppu));
    return {static_cast<float>(size.w) / ppu, static_cast<float>(size.h) / ppu};
}

void SdlRenderer::DrawText(const DrawItem& item, const TextShape& shape, const OrthoCamera& view) {
    const float ppu = OutputPixelsPerUnit(view);
    // The pixels per unit are part of the request, so text is made for the size it is shown at
    // instead of being stretched.
    const CachedText& text = texts_.Get(TextSpec::FromStyle(shape.text, shape.style, ppu));
    // Text that has no texture draws nothing.
    if (!text.texture) return;
    const float w = static_cast<float>(text.size.w) / ppu,
                h = static_cast<float>(text.size.h) / ppu;
    const RectF world{shape.anchor.x - shape.pivot.x * w, shape.anchor.y - shape.pivot.y * h, w, h};
    SDL_Rect dst = Snap(ToOutput(world, view));
    dst.w = text.size.w;  // drawn at its own pixel size: text stays sharp
    dst.h = text.size.h;
    // Never treated as opaque: the background between the letters has to show through even at full
    // alpha.
    SetTint(text.texture.get(), item.color, false);
    SDL_RenderCopy(output_->Sdl(), text.texture.get(), nullptr, &dst);
}

}  // namespace gs
