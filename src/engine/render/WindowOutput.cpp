/*
 * Opens an SDL window with a renderer and converts between window points and drawable pixels.
 * Construction goes from the video subsystem to the window to the renderer, and teardown runs the
 * other way, both on failure and in the destructor. Pixel and window sizes are asked of SDL on
 * each call, so they follow resizing.
 */
#include "engine/render/WindowOutput.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace gs {
namespace {

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

SizeI ChooseSize(const WindowOptions& options) {
    // An explicit size counts only if both sides are positive.
    if (options.size.w > 0 && options.size.h > 0) return options.size;
    SDL_Rect usable{0, 0, options.designSize.w, options.designSize.h};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0)
        usable = {0, 0, options.designSize.w, options.designSize.h};
    return WindowOutput::DefaultSize(usable, options.designSize, options.displayShare);
}

}  // namespace

// Usable 1920x1080, design 720x1280 and share 0.5 give h = 540 and w = 303.75, so 304x540. On
// 360x1280 with share 1 the width is capped at 360 and the height drops to 640.
SizeI WindowOutput::DefaultSize(SDL_Rect usable, SizeI design, float share) {
    const float aspect = static_cast<float>(design.w) / static_cast<float>(design.h);
    float h = static_cast<float>(usable.h) * std::clamp(share, 0.1f, 1.0f);
    float w = h * aspect;
    if (w > static_cast<float>(usable.w)) {
        w = static_cast<float>(usable.w);
        h = w / aspect;
    }
    return {std::max(1, static_cast<int>(std::lround(w))),
            std::max(1, static_cast<int>(std::lround(h)))};
}

WindowOutput::WindowOutput(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot start SDL video");
    try {
        // SDL reads this hint when a texture is created, so it is set before any can exist.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        const SizeI size = ChooseSize(options);
        window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, size.w, size.h,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!window_) Fail("cannot create the window");
        const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
        if (!renderer_ && options.allowSoftware)
            renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!renderer_) Fail("cannot create a renderer for the window");
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_.get(), &info);
        // Asks the renderer itself, since either of the two attempts may have made it.
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    } catch (...) {
        // A throwing constructor does not run the destructor, so the subsystem has to be released
        // here.
        renderer_.reset();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
}

WindowOutput::~WindowOutput() {
    // Members would otherwise be destroyed after this body, when video has already been shut down.
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SizeI WindowOutput::PixelSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return {w, h};
}

// In a 720-point window with 1440 pixels, x = 100 becomes 200. A window without area returns the
// point unchanged, avoiding a division by zero.
PointF WindowOutput::WindowToPixels(PointF windowPoint) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    const SizeI pixels = PixelSize();
    if (ww <= 0 || wh <= 0) return windowPoint;
    return {windowPoint.x * static_cast<float>(pixels.w) / static_cast<float>(ww),
            windowPoint.y * static_cast<float>(pixels.h) / static_cast<float>(wh)};
}

}  // namespace gs
