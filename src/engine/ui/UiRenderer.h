#pragma once
// UiRenderer: draws the live widgets under a UI root through the renderer, back to front (panel
// depth, widget depth, tree order), in the root's space: one unit is one design pixel of the
// 720 x 1280 screen. Sprites come from the sprite catalog by name (a name it does not know is
// written to the log once and skipped); labels are set by the renderer's text drawing with their
// colour mark-up; what is inside a scroll view is clipped to its viewport; a selected text input
// shows its caret. Call Draw between the renderer's BeginFrame and EndFrame.
#include <set>
#include <string>
#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/UiWidgetList.h"

namespace gs {

class Renderer;
class SpriteCatalog;
class UIInput;
class UILabel;
class UIRoot;
class UISprite;

// A label's style in root units, shrunk to its box when the label asks for that.
TextStyle FittedLabelStyle(Renderer& renderer, int view, const UiWidgetEntry& entry,
                           const UILabel& label);

// A label's text as drawn: its style in root units (shrunk to the box when the label asks) and
// the block it covers in root space.
struct PlacedText {
    TextStyle style;
    RectF block;
};
PlacedText PlaceLabelText(Renderer& renderer, int view, const UiWidgetEntry& entry,
                          const UILabel& label);

class UiRenderer {
  public:
    // The view index the UI draws through: after the world's cameras.
    static constexpr int kDefaultView = 10;

    explicit UiRenderer(const SpriteCatalog& sprites, int view = kDefaultView)
        : sprites_(sprites), view_(view) {}

    void Draw(Renderer& renderer, const UIRoot& root);
    int View() const { return view_; }

  private:
    void DrawSprite(Renderer& renderer, const UiWidgetEntry& entry, const UISprite& sprite);
    void DrawLabel(Renderer& renderer, const UiWidgetEntry& entry, const UILabel& label);
    void DrawCaret(Renderer& renderer, const UiWidgetEntry& entry, const UIInput& input,
                   const TextStyle& style);
    // Submits in drawing order: every item of a widget shares its place in the order.
    void Submit(Renderer& renderer, DrawItem item);

    const SpriteCatalog& sprites_;
    int view_;
    int order_ = 0;
    std::vector<UiWidgetEntry> widgets_;
    std::vector<UIInput*> selectedInputs_;  // this frame's inputs whose caret shows
    std::set<std::string, std::less<>> missingReported_;
};

}  // namespace gs
