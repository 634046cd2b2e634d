#pragma once
// The renderer every caller draws through. A frame: BeginFrame, set the views (cameras) and
// submit draw items in any order, EndFrame. EndFrame sorts the items (stable), drops those
// outside their view and draws the rest. Which backend runs (window, off-screen, none) is
// chosen at start; callers cannot tell them apart.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/DrawQueue.h"
#include "engine/render/OrthoCamera.h"

namespace gs {

struct FrameStats {
    std::size_t submitted = 0;
    std::size_t drawn = 0;
    std::size_t culled = 0;    // outside their view or clip rectangle
    std::size_t unviewed = 0;  // named a view that was not set this frame
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    void BeginFrame(Rgba clearColor = Rgba::Black());
    // Views draw in index order (the engine's camera depth); each keeps its camera until
    // changed. The camera's screen size is the design screen.
    void SetView(int index, const OrthoCamera& camera);
    void RemoveView(int index);
    const OrthoCamera* View(int index) const;
    void Submit(DrawItem item);
    void EndFrame();

    const FrameStats& LastFrame() const { return stats_; }
    bool InFrame() const { return inFrame_; }

    // The size a text takes in the units of a view (0 x 0 when that view is not set).
    virtual PointF MeasureText(const std::string& text, const TextStyle& style, int view) = 0;
    // Pixels of the output (the window's drawable, or the off-screen image).
    virtual SizeI OutputSize() const = 0;
    // Writes the next frame that ends to a PNG file as well (the design area, at output scale).
    virtual void CaptureNextFrame(std::string pngPath) = 0;

  protected:
    virtual void BeginDraw(Rgba clearColor) = 0;
    // Bounds of a text item in its view's units, or nullopt when unknown (then drawn unculled).
    virtual std::optional<RectF> TextBounds(const DrawItem& item, const OrthoCamera& view) = 0;
    // Called once a frame with the items about to be drawn, in drawing order, before any is.
    virtual void PrepareDraw(const std::vector<const DrawItem*>& /*items*/) {}
    virtual void DrawOne(const DrawItem& item, const OrthoCamera& view) = 0;
    virtual void EndDraw() = 0;

  private:
    DrawQueue queue_;
    std::vector<const DrawItem*> shown_;  // this frame's items inside their views
    std::vector<std::optional<OrthoCamera>> views_;
    Rgba clear_ = Rgba::Black();
    FrameStats stats_;
    bool inFrame_ = false;
};

}  // namespace gs
