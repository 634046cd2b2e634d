#pragma once
// A renderer that keeps what it would draw, in drawing order. Texts measure 10 units wide per
// byte and their font size high.
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace gs::test {

class RecordingRenderer final : public Renderer {
  public:
    std::vector<DrawItem> drawn;

    PointF MeasureText(const std::string& text, const TextStyle& style, int) override {
        return {10.0f * static_cast<float>(text.size()), style.fontSize};
    }
    SizeI OutputSize() const override { return {720, 1280}; }
    void CaptureNextFrame(std::string) override {}

  protected:
    void BeginDraw(Rgba) override { drawn.clear(); }
    std::optional<RectF> TextBounds(const DrawItem&, const OrthoCamera&) override {
        return std::nullopt;
    }
    void DrawOne(const DrawItem& item, const OrthoCamera&) override { drawn.push_back(item); }
    void EndDraw() override {}
};

}  // namespace gs::test
