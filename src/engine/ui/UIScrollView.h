#pragma once
// UIScrollView: a vertical list. The widget on its own object (a plain UIWidget or a background
// sprite) is the viewport: what lies below it shows only inside that rectangle and is hit only
// there, and a drag anywhere on it, or on any row in it, scrolls the content (its first child
// unless "content" names another). The content stops at both ends: its top never comes below the
// viewport's top and its bottom never above the viewport's bottom; content shorter than the
// viewport stays at the top. Let go while moving and it glides on, slowing down (real time).
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UIPointerHandler.h"

namespace gs {

class UIWidget;

class UIScrollView : public Component, public UIPointerHandler {
  public:
    float momentumDamping = 6;  // how fast a glide slows down (per second)
    float wheelStep = 80;       // design pixels per wheel notch

    void Fields(FieldVisitor& fields) override;

    const UIWidget* Viewport() const;
    GameObject* Content() const { return content_.Get(); }

    // How far the content is scrolled from its top (0) towards its end (MaxOffset), in pixels.
    float Offset() const;
    float MaxOffset() const;
    // Clamped to 0..MaxOffset. Positive ScrollBy moves the content up, towards its end.
    void SetOffset(float offset);
    void ScrollBy(float pixels) { SetOffset(Offset() + pixels); }
    // Back to the top, still.
    void ResetPosition();
    // Call after the content changed size (rows shown or hidden) to bring it back inside.
    void Constrain() { SetOffset(Offset()); }
    float Velocity() const { return velocity_; }

    bool WantsDrag() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event, float notches) override;

  protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

  private:
    struct Extent {
        float offset = 0;
        float maxOffset = 0;
    };
    Extent Measure() const;

    ObjectRef content_;
    bool dragging_ = false;
    float draggedThisFrame_ = 0;
    float dragVelocity_ = 0;
    float velocity_ = 0;
};

}  // namespace gs
