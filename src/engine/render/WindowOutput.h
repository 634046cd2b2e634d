#pragma once
// A resizable portrait window. Its default size fits a share of the display's height at the
// design aspect ratio; it asks for every drawable pixel on HiDPI screens and for vsync.
#include <string>

#include "engine/render/RenderOutput.h"
#include "engine/render/SdlHandles.h"

namespace gs {

struct WindowOptions {
    std::string title = "Gilded Spires";
    float displayShare = 0.9f;  // default height as a share of the usable display height
    SizeI designSize{720, 1280};
    SizeI size{};  // explicit window size in points; {0, 0} = from displayShare
    bool vsync = true;
    bool allowSoftware = true;  // fall back to SDL's software renderer without a GPU
};

class WindowOutput final : public RenderOutput {
  public:
    // Starts SDL's video subsystem. Throws std::runtime_error with SDL's message when there is
    // no display or no renderer can be made.
    explicit WindowOutput(const WindowOptions& options = {});
    ~WindowOutput() override;
    WindowOutput(const WindowOutput&) = delete;
    WindowOutput& operator=(const WindowOutput&) = delete;

    SDL_Renderer* Sdl() override { return renderer_.get(); }
    SizeI PixelSize() const override;
    void Present() override { SDL_RenderPresent(renderer_.get()); }
    bool IsSoftware() const override { return software_; }

    SDL_Window* Window() { return window_.get(); }
    // A point of a mouse or touch event (window points) in drawable pixels.
    PointF WindowToPixels(PointF windowPoint) const;

    // The default window size for a display's usable area: `share` of its height, at the
    // design aspect ratio, narrowed when the display is not wide enough.
    static SizeI DefaultSize(SDL_Rect usable, SizeI design, float share);

  private:
    WindowPtr window_;
    RendererPtr renderer_;
    bool software_ = false;
};

}  // namespace gs
