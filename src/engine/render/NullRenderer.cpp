/*
 * Answers text sizes by laying the text out at the view's pixel scale, and refuses captures.
 */
#include "engine/render/NullRenderer.h"

#include <stdexcept>

namespace gs {

NullRenderer::NullRenderer(std::unique_ptr<FontSet> fonts, SizeI designSize)
    : fonts_(std::move(fonts)), design_(designSize) {}

PointF NullRenderer::MeasureText(const std::string& text, const TextStyle& style, int view) {
    const OrthoCamera* camera = View(view);
    if (fonts_ == nullptr || camera == nullptr) return {};
    const float ppu = camera->PixelsPerUnit();
    // A viewport without height gives a scale of zero, which could not be divided by below.
    if (!(ppu > 0)) return {};
    // The layout is in pixels, so 200 pixels at 100 per unit come back as 2 units.
    TextLayout layout = TextLayouter(*fonts_).Layout(TextSpec::FromStyle(text, style, ppu));
    return {static_cast<float>(layout.width) / ppu, static_cast<float>(layout.height) / ppu};
}

void NullRenderer::CaptureNextFrame(std::string pngPath) {
    throw std::logic_error("cannot write " + pngPath +
                           ": the game runs without a renderer (use the off-screen one)");
}

}  // namespace gs
