#pragma once
// The live widgets under a UI root in drawing order (back to front), each with its place on the
// screen and the clip rectangle of the scroll views around it. The renderer draws this list
// forwards; the event system hit-tests it backwards, so what is drawn on top is hit first.
#include <optional>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/ui/UiSpace.h"

namespace gs {

class GameObject;
class UIWidget;

struct UiWidgetEntry {
    UIWidget* widget = nullptr;
    UiPlacement placement;      // of the widget's object, in root space
    RectF rect;                 // the widget's declared rectangle, in root space
    std::optional<RectF> clip;  // nothing outside it shows or is hit
    int panelDepth = 0;
};

// Fills `out` (reusing its storage) with the enabled widgets of the active objects under `root`,
// `root` included, sorted by panel depth, then widget depth, then order in the tree.
void CollectWidgets(const GameObject& root, std::vector<UiWidgetEntry>& out);

// Whether a root-space point is on the entry: inside its rectangle and its clip.
bool EntryContains(const UiWidgetEntry& entry, PointF point);

}  // namespace gs
