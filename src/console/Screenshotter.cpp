/*
 * Captures one drawn frame of a world through an off-screen renderer that lives as long as the
 * Screenshotter.
 */
#include "console/Screenshotter.h"

#include <filesystem>
#include <stdexcept>

#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

namespace gs {
namespace {

std::unique_ptr<Renderer> MakeOffscreenRenderer() {
    RenderTargetOptions options;
    options.kind = RenderTargetKind::Offscreen;
    return CreateRenderer(options);
}

}  // namespace

Screenshotter::Screenshotter() : renderer_(MakeOffscreenRenderer()) {}
// Defaulted here because the header only forward-declares Renderer, and unique_ptr needs the
// complete type to delete it.
Screenshotter::~Screenshotter() = default;

void Screenshotter::Take(const World& world, const std::string& pngPath) {
    // Requested before Draw, so that the drawn frame is the one captured.
    renderer_->CaptureNextFrame(pngPath);
    drawer_.Draw(world, *renderer_);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pngPath, ec)) {
        throw std::runtime_error("the screenshot '" + pngPath + "' could not be written");
    }
}

}  // namespace gs
