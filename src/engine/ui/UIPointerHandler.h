#pragma once
// What the event system delivers. A component that reacts to pointers implements
// UIPointerHandler next to Component (a button, a toggle, a scroll view, the battle's touch
// handler as the fall-through receiver); one that takes typed text implements UITextReceiver.
#include <string_view>

#include "engine/render/Geometry.h"

namespace gs {

struct PointerEvent {
    int pointer = 0;  // 0 the mouse or first finger, further fingers count up
    PointF screen;    // design screen point: 720 x 1280, origin bottom-left, y up
    PointF position;  // the same point in the UI root's space (origin at the screen centre)
    PointF delta;     // drags: the movement since the last drag event, in UI root units
};

// Keys the UI reacts to. Back is the device back key (Escape on a desktop).
enum class UiKey { Backspace, Delete, Left, Right, Home, End, Enter, Back };

class UIPointerHandler {
  public:
    virtual ~UIPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    // The press ended: released, or taken over by a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    // Released over the object it was pressed on, without a drag in between.
    virtual void OnClick(const PointerEvent& /*event*/) {}
    virtual void OnHover(bool /*over*/) {}
    // Drags and wheel turns go to the nearest object, from the pressed one up, whose handler
    // wants them (a scroll view), so lists scroll from any of their rows.
    virtual bool WantsDrag() const { return false; }
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}
    // Wheel notches, positive away from the user (scrolls a list up).
    virtual void OnScroll(const PointerEvent& /*event*/, float /*notches*/) {}
    // False while the handler is switched off (a disabled button): its object still catches
    // presses but none of its handlers hears them.
    virtual bool Interactable() const { return true; }
    // Whether a tap does something here (buttons, toggles, triggers, inputs), for press by path.
    virtual bool Clickable() const { return false; }
};

class UITextReceiver {
  public:
    virtual ~UITextReceiver() = default;
    // Typed text, UTF-8 (the platform's text events).
    virtual void OnText(std::string_view utf8) = 0;
    // True when the key was used.
    virtual bool OnKey(UiKey key) = 0;
    virtual void OnFocusLost() = 0;
};

}  // namespace gs
