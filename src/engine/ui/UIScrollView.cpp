/*
 * Scrolls by moving the content object. No offset is stored: Measure derives it from the current
 * widget bounds on each call. Drags move the content at once while Update averages their speed;
 * OnDragEnd hands that speed to the glide, which Update then slows down and stops.
 */
#include "engine/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameTime.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UiSpace.h"

namespace gs {
namespace {

// A glide slower than this (pixels per second) stops.
constexpr float kRestingSpeed = 1.0f;

}  // namespace

void UIScrollView::Fields(FieldVisitor& fields) {
    fields("content", content_)("momentumDamping", momentumDamping)("wheelStep", wheelStep);
}

void UIScrollView::Awake() {
    if (!content_ && !Owner().Children().empty()) content_ = Owner().Children().front();
}

void UIScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = 0;
}

const UIWidget* UIScrollView::Viewport() const {
    for (const auto& component : Owner().Components()) {
        if (const auto* widget = dynamic_cast<const UIWidget*>(component.get())) return widget;
    }
    return nullptr;
}

UIScrollView::Extent UIScrollView::Measure() const {
    const UIWidget* viewport = Viewport();
    const GameObject* content = content_.Get();
    if (viewport == nullptr || content == nullptr) return {};
    const std::optional<RectF> bounds = WidgetBounds(Owner(), *content);
    if (!bounds) return {};
    const RectF area = viewport->LocalRect();
    // With y up, a content top at 300 over a viewport top at 200 is an offset of 100; heights of
    // 900 and 400 give a maxOffset of 500.
    return {bounds->Top() - area.Top(), std::max(bounds->h - area.h, 0.0f)};
}

float UIScrollView::Offset() const { return Measure().offset; }

float UIScrollView::MaxOffset() const { return Measure().maxOffset; }

void UIScrollView::SetOffset(float offset) {
    GameObject* content = content_.Get();
    if (content == nullptr) return;
    const Extent extent = Measure();
    const float target = std::clamp(offset, 0.0f, extent.maxOffset);
    const Vec3 at = content->LocalPosition();
    // Only the difference is added, so the content's pivot need not be at its top.
    content->SetLocalPosition({at.x, at.y + (target - extent.offset), at.z});
}

void UIScrollView::ResetPosition() {
    velocity_ = 0;
    SetOffset(0);
}

void UIScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_) {
        dragging_ = true;
        velocity_ = 0;
        dragVelocity_ = 0;
    }
    // Movements are summed until the next Update turns them into a speed.
    draggedThisFrame_ += event.delta.y;
    ScrollBy(event.delta.y);
}

void UIScrollView::OnDragEnd(const PointerEvent&) {
    dragging_ = false;
    velocity_ = dragVelocity_;
}

void UIScrollView::OnScroll(const PointerEvent&, float notches) {
    velocity_ = 0;
    // Notches away from the user are positive but must lower the offset, hence the minus sign.
    ScrollBy(-notches * wheelStep);
}

void UIScrollView::Update() {
    const float dt = Time().UnscaledDeltaTime();
    // Written as a negation so that NaN returns too; dt is a divisor below.
    if (!(dt > 0)) return;
    // While dragging, only the speed is tracked: 800 falls to 400, 200 and 100 over three still
    // frames.
    if (dragging_) {
        // A running average, so a finger held still before letting go leaves no glide.
        dragVelocity_ = 0.5f * dragVelocity_ + 0.5f * draggedThisFrame_ / dt;
        draggedThisFrame_ = 0;
        return;
    }
    if (std::fabs(velocity_) < kRestingSpeed) {
        velocity_ = 0;
        return;
    }
    const float before = Offset();
    ScrollBy(velocity_ * dt);
    if (Offset() == before) velocity_ = 0;  // ran into an end
    // Exponential decay makes the slowdown independent of the frame rate: a damping of 6 leaves
    // about 0.25% of the speed after one second.
    velocity_ *= std::exp(-momentumDamping * dt);
}

}  // namespace gs
