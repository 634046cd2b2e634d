/*
 * Turns the sorted widget list of a UI root into draw items. Each Draw refills widgets_ and
 * selectedInputs_ and restarts order_, while missingReported_ lasts as long as the renderer.
 * Sprites, text and carets all leave through Submit, which stamps them with the current widget's
 * place in the list. FittedLabelStyle serves both DrawLabel and PlaceLabelText, so a block placed
 * for a label agrees with the text drawn for it.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UiColor.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

// In root units: the label's scale and font size do not change it.
constexpr float kCaretWidth = 2;

// A rectangle of an object's local space placed in root space (axis-aligned).
RectF Placed(const UiPlacement& at, const RectF& local) {
    // A negative scale mirrors the rectangle and swaps its edges, hence the min and fabs below.
    // With position 100, local x -10, width 20 and scale -2, the edges are 120 and 80, giving x 80
    // and width 40.
    const float x0 = at.position.x + local.x * at.scale.x,
                x1 = at.position.x + local.Right() * at.scale.x;
    const float y0 = at.position.y + local.y * at.scale.y,
                y1 = at.position.y + local.Top() * at.scale.y;
    return {std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
}

// No clip means unbounded, so the area alone becomes the clip; an existing clip can only get
// smaller.
std::optional<RectF> Within(const std::optional<RectF>& clip, const RectF& area) {
    return clip ? clip->Intersect(area) : area;
}

// The whole text block scaled alike: glyphs, outline and the wrap width.
TextStyle Shrunk(TextStyle style, float scale) {
    style.fontSize *= scale;
    style.outline *= scale;
    style.wrapWidth *= scale;
    return style;
}

}  // namespace

void UiRenderer::Draw(Renderer& renderer, const UIRoot& root) {
    renderer.SetView(view_, root.Camera());
    CollectWidgets(root.Owner(), widgets_);
    selectedInputs_.clear();
    root.Owner().GetComponentsInChildren(selectedInputs_);
    // Only inputs with a visible caret stay, so DrawLabel can take finding a label's input here as
    // the order to draw its caret.
    std::erase_if(selectedInputs_, [](const UIInput* input) { return !input->CaretVisible(); });
    order_ = 0;
    for (const UiWidgetEntry& entry : widgets_) {
        // An alpha of zero skips the drawing work, and for a label that includes its caret.
        if (entry.widget->color.a > 0) {
            if (const auto* sprite = dynamic_cast<const UISprite*>(entry.widget))
                DrawSprite(renderer, entry, *sprite);
            if (const auto* label = dynamic_cast<const UILabel*>(entry.widget))
                DrawLabel(renderer, entry, *label);
        }
        // Advances for undrawn widgets too, so the number is the widget's index in widgets_.
        ++order_;
    }
}

void UiRenderer::DrawSprite(Renderer& renderer, const UiWidgetEntry& entry,
                            const UISprite& widget) {
    if (widget.sprite.empty() || widget.FillAmount() <= 0) return;
    const Sprite* sprite = sprites_.Find(widget.sprite);
    if (sprite == nullptr) {
        // insert reports true only the first time a name goes in, which keeps a missing sprite
        // from filling the log every frame.
        if (missingReported_.insert(widget.sprite).second) {
            Log::Write("no sprite named " + widget.sprite + " (drawn by " + widget.Owner().Path() +
                       ")");
        }
        return;
    }
    // Both sides must be positive for the declared size to count: 0 x 50 is drawn at the sprite's
    // native size. entry.rect was built from the declared size, so the native rectangle has to be
    // placed anew.
    const bool sized = widget.size.x > 0 && widget.size.y > 0;
    const Vec2 native{static_cast<float>(sprite->rect.w), static_cast<float>(sprite->rect.h)};
    const RectF rect = sized ? entry.rect : Placed(entry.placement, widget.LocalRectOfSize(native));
    DrawItem item = DrawItem::Sprite(*sprite, rect, view_);
    std::get<SpriteShape>(item.shape).sliced = widget.sliced;
    item.color = ToRgba(widget.color);
    item.rotation = entry.placement.rotation;
    item.pivot = {widget.pivot.x, widget.pivot.y};
    // A part-filled gauge is the whole sprite cut down to its filled part.
    item.clip = widget.FillAmount() < 1 ? Within(entry.clip, widget.FilledPart(rect)) : entry.clip;
    Submit(renderer, std::move(item));
}

TextStyle FittedLabelStyle(Renderer& renderer, int view, const UiWidgetEntry& entry,
                           const UILabel& label) {
    // The fit is measured in the label's own units, so a tween scaling the label does not make
    // it measure again every frame.
    const TextStyle own = label.Style();
    // FitScale tries shrink factors through this callback, which measures the text with font,
    // outline and wrap width all reduced alike.
    const float fit = label.FitScale(label.size, [&](float shrink) {
        const PointF size = renderer.MeasureText(label.Text(), Shrunk(own, shrink), view);
        return Vec2{size.x, size.y};
    });
    TextStyle style = Shrunk(own, fit);
    const Vec2 scale = entry.placement.scale;
    // Height drives the glyphs and width drives the wrapping. A font size of 40 and wrap width of
    // 300, with fit 0.5 and scale (2, 1.5), become 30 and 300.
    style.fontSize *= scale.y;
    style.outline *= scale.y;
    style.wrapWidth *= scale.x;
    return style;
}

PlacedText PlaceLabelText(Renderer& renderer, int view, const UiWidgetEntry& entry,
                          const UILabel& label) {
    const TextStyle style = FittedLabelStyle(renderer, view, entry, label);
    const PointF size = renderer.MeasureText(label.Text(), style, view);
    const PointF at = entry.placement.position;
    // The pivot is a fraction of the measured text, not of the label's box: at (100, 50) with
    // pivot (0.5, 0.5), a text of 80 x 20 has its corner at (60, 40).
    return {style, {at.x - label.pivot.x * size.x, at.y - label.pivot.y * size.y, size.x, size.y}};
}

void UiRenderer::DrawLabel(Renderer& renderer, const UiWidgetEntry& entry, const UILabel& label) {
    const auto input =
        std::find_if(selectedInputs_.begin(), selectedInputs_.end(),
                     [&label](const UIInput* candidate) { return candidate->Label() == &label; });
    const bool caret = input != selectedInputs_.end();
    // An empty label still goes on when its input shows a caret, so an empty field can be seen to
    // be selected.
    if (label.Text().empty() && !caret) return;
    // Text and caret share this one style; measuring the caret with another would move it off the
    // glyphs.
    const TextStyle style = FittedLabelStyle(renderer, view_, entry, label);
    const PointF pivot{label.pivot.x, label.pivot.y};
    if (!label.Text().empty()) {
        DrawItem item = DrawItem::Text(label.Text(), style, entry.placement.position, pivot, view_);
        item.clip = entry.clip;
        Submit(renderer, std::move(item));
    }
    if (caret) DrawCaret(renderer, entry, **input, style);
}

// The caret stands after the text before it, in a block placed as the label's text is.
void UiRenderer::DrawCaret(Renderer& renderer, const UiWidgetEntry& entry, const UIInput& input,
                           const TextStyle& style) {
    // DrawLabel matched this input by its label's address, so the pointer is not null here.
    const UILabel& label = *input.Label();
    const PointF whole = renderer.MeasureText(label.Text(), style, view_);
    const PointF before = renderer.MeasureText(input.TextBeforeCaret(), style, view_);
    // The font size is the least height, so the caret keeps a body when the text is empty.
    const float height = std::max(whole.y, style.fontSize);
    const PointF at = entry.placement.position;
    // Starts at the left edge of the whole text and moves right by the part before the caret:
    // position 100, pivot 0.5, whole width 80 and 30 before it give x 90.
    const RectF caret{at.x - label.pivot.x * whole.x + before.x, at.y - label.pivot.y * height,
                      kCaretWidth, height};
    DrawItem item = DrawItem::FilledRect(caret, style.color, view_);
    item.clip = entry.clip;
    Submit(renderer, std::move(item));
}

void UiRenderer::Submit(Renderer& renderer, DrawItem item) {
    item.sortingOrder = order_;
    renderer.Submit(std::move(item));
}

}  // namespace gs
