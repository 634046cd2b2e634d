#pragma once
// The renderer of pure simulation: frames are sorted and culled like the others (so frame
// statistics mean the same) but nothing is drawn. Texts are measured with the real fonts when
// it has them, so screen layouts come out as in the window.
#include <memory>

#include "engine/render/FontSet.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace gs {

class NullRenderer final : public Renderer {
  public:
    explicit NullRenderer(std::unique_ptr<FontSet> fonts = nullptr, SizeI designSize = {720, 1280});

    // 0 x 0 without fonts.
    PointF MeasureText(const std::string& text, const TextStyle& style, int view) override;
    SizeI OutputSize() const override { return design_; }
    // There is no frame to write: refused with std::logic_error.
    void CaptureNextFrame(std::string pngPath) override;

  protected:
    void BeginDraw(Rgba) override {}
    std::optional<RectF> TextBounds(const DrawItem&, const OrthoCamera&) override {
        return std::nullopt;
    }
    void DrawOne(const DrawItem&, const OrthoCamera&) override {}
    void EndDraw() override {}

  private:
    std::unique_ptr<FontSet> fonts_;
    SizeI design_;
};

}  // namespace gs
