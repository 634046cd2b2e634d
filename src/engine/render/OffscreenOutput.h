#pragma once
// An off-screen image drawn by SDL's software renderer. Needs no display and no video
// subsystem (it works with SDL_VIDEODRIVER=dummy or with video never initialised).
#include "engine/render/RenderOutput.h"
#include "engine/render/SdlHandles.h"

namespace gs {

class OffscreenOutput final : public RenderOutput {
  public:
    // Throws std::runtime_error with SDL's message when the image or renderer cannot be made.
    explicit OffscreenOutput(SizeI size);
    ~OffscreenOutput() override;

    SDL_Renderer* Sdl() override { return renderer_.get(); }
    SizeI PixelSize() const override { return {surface_->w, surface_->h}; }
    void Present() override {}
    bool IsSoftware() const override { return true; }
    SDL_Surface* Image() override { return surface_.get(); }

    // The frame as drawn (ARGB8888).
    const SDL_Surface* Surface() const { return surface_.get(); }
    // One pixel as RGBA; (0, 0) is the top-left.
    Rgba PixelAt(int x, int y) const;

  private:
    SurfacePtr surface_;
    RendererPtr renderer_;
};

}  // namespace gs
