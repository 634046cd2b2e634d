/*
 * Flattens the object tree into a list of placed widgets, then sorts it into drawing order. Walk
 * hands panel depth and clip down by value, so what one branch changes does not reach its
 * siblings.
 */
#include "engine/ui/UiWidgetList.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"

namespace gs {
namespace {

struct Walk {
    const GameObject& root;
    std::vector<UiWidgetEntry>& out;

    void Visit(const GameObject& object, int panelDepth, std::optional<RectF> clip) {
        if (!object.ActiveInHierarchy()) return;
        if (const auto* panel = object.GetComponent<UIPanel>();
            panel != nullptr && panel->Enabled()) {
            // The nearest enabled panel replaces the inherited depth, it does not add to it: a
            // panel of depth 5 inside one of 10 gives 5.
            panelDepth = panel->depth;
        }
        const UiPlacement placement = PlacementIn(root, object);
        for (const auto& component : object.Components()) {
            auto* widget = dynamic_cast<UIWidget*>(component.get());
            if (widget == nullptr || !widget->Enabled()) continue;
            out.push_back(
                {widget, placement, RectIn(root, object, widget->LocalRect()), clip, panelDepth});
        }
        // Comes after the object's own widgets are listed, so they keep the outer clip and only
        // the children get the narrowed one.
        if (const auto* scroll = object.GetComponent<UIScrollView>();
            scroll != nullptr && scroll->Enabled()) {
            if (const UIWidget* viewport = scroll->Viewport()) {
                const RectF area = RectIn(root, object, viewport->LocalRect());
                clip = clip ? clip->Intersect(area) : area;
            }
        }
        for (const GameObject* child : object.Children()) Visit(*child, panelDepth, clip);
    }
};

}  // namespace

void CollectWidgets(const GameObject& root, std::vector<UiWidgetEntry>& out) {
    out.clear();
    Walk{root, out}.Visit(root, 0, std::nullopt);
    // The sort must be stable: widgets equal in both depths keep their tree order from the walk.
    std::stable_sort(out.begin(), out.end(), [](const UiWidgetEntry& a, const UiWidgetEntry& b) {
        if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
        return a.widget->depth < b.widget->depth;
    });
}

// A point outside the clip misses even when the rectangle holds it.
bool EntryContains(const UiWidgetEntry& entry, PointF point) {
    if (entry.rect.IsEmpty() || !entry.rect.Contains(point)) return false;
    return !entry.clip || entry.clip->Contains(point);
}

}  // namespace gs
