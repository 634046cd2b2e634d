/*
 * Fills the tooltip's labels, moves its window beside a point in the UI root's space and activates
 * it. ShowNear turns an anchor object into such a point and goes through Show. Place adds the
 * offset and pushes the window's rectangle back inside the design screen, and Show converts the
 * result to world space. With no UI root above the window, its position is left alone and it still
 * appears.
 */
#include "engine/ui/UITooltip.h"

#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UiSpace.h"

namespace gs {
namespace {

// How far [low, high] must move to lie inside [min, max] (when it is wider, its low side is put
// at min).
float Shift(float low, float high, float min, float max) {
    // Moving [80, 120] into [-100, 100] gives -20. [0, 500] is too wide and gives -100, so its
    // high side stays outside.
    if (high - low > max - min || low < min) return min - low;
    if (high > max) return max - high;
    return 0;
}

}  // namespace

void UITooltip::Fields(FieldVisitor& fields) {
    fields("title", title_)("description", description_)("offset", offset)("margin", margin);
}

void UITooltip::Show(PointF point, std::string_view title, std::string_view description) {
    if (UILabel* label = title_.Get()) label->SetText(title);
    if (UILabel* label = description_.Get()) label->SetText(description);
    GameObject& window = Owner();
    if (const UIRoot* root = UIRoot::Above(window)) {
        const PointF place = Place(root->Owner(), point);
        const Vec3 world = root->Owner().TransformPoint({place.x, place.y, 0});
        // The window keeps its own z; the point decides x and y only.
        window.SetPosition({world.x, world.y, window.Position().z});
    }
    window.SetActive(true);
}

void UITooltip::ShowNear(const GameObject& anchor, std::string_view title,
                         std::string_view description) {
    const UIRoot* root = UIRoot::Above(anchor);
    const PointF point = root != nullptr ? PlacementIn(root->Owner(), anchor).position : PointF{};
    Show(point, title, description);
}

void UITooltip::Hide() { Owner().SetActive(false); }

bool UITooltip::IsShown() const { return Owner().ActiveSelf(); }

PointF UITooltip::Place(const GameObject& root, PointF point) const {
    PointF place{point.x + offset.x, point.y + offset.y};
    const UIWidget* frame = Owner().GetComponent<UIWidget>();
    const UIRoot* ui = root.GetComponent<UIRoot>();
    if (frame == nullptr || ui == nullptr) return place;
    // Only the scale is used below, since the position found here is the one the window is about
    // to leave.
    const UiPlacement at = PlacementIn(root, Owner());
    const RectF local = frame->LocalRect();
    const float left = place.x + local.x * at.scale.x, right = place.x + local.Right() * at.scale.x;
    const float bottom = place.y + local.y * at.scale.y, top = place.y + local.Top() * at.scale.y;
    // The root's origin is the screen centre, so the limits are half sizes: a design width of 720
    // with margin 8 allows -352 to 352.
    const float halfW = ui->designWidth * 0.5f - margin, halfH = ui->designHeight * 0.5f - margin;
    place.x += Shift(left, right, -halfW, halfW);
    place.y += Shift(bottom, top, -halfH, halfH);
    return place;
}

}  // namespace gs
