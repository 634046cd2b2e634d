#pragma once
// UIEventSystem: routes the platform's input to the widgets under one UI root. The platform calls
// it as events arrive (before the frame's step); everything it calls runs at once.
//
// Pointers are given in design screen points (720 x 1280, origin bottom-left, y up; the window
// maps its pixels there first) and hit-test the live widgets front to back: the front-most
// object that has a pointer handler, or a widget with blocksInput, takes the press. A press that
// hits nothing goes to the fall-through receiver (the battle's touch handling). A release over
// the pressed object clicks it; a movement beyond dragThreshold hands the gesture to the nearest
// object that wants drags (a scroll view), which ends the press without a click.
//
// Typed text and editing keys go to the focused text receiver (a selected UIInput). The back key
// goes to the focused receiver first, then to the back handlers, top-most (last registered)
// first: pop-ups register one while open.
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/ui/UIPointerHandler.h"
#include "engine/ui/UiHandlers.h"
#include "engine/ui/UiWidgetList.h"

namespace gs {

class UIRoot;

class UIEventSystem {
  public:
    using BackHandlerId = uint64_t;

    // Design points a press may travel before it becomes a drag.
    float dragThreshold = 10;

    explicit UIEventSystem(UIRoot& root) : root_(root) {}
    UIEventSystem(const UIEventSystem&) = delete;
    UIEventSystem& operator=(const UIEventSystem&) = delete;

    void PointerDown(int pointer, PointF screen);
    void PointerMove(int pointer, PointF screen);
    void PointerUp(int pointer, PointF screen);
    void Wheel(PointF screen, float notches);
    void Text(std::string_view utf8);
    // True when something used the key.
    bool Key(UiKey key);

    // The receiver of presses that hit no widget; one at a time (a new one replaces the old).
    // It hears nothing while `owner` is disabled, and is forgotten when `owner` is destroyed.
    void SetFallThrough(Component& owner, UIPointerHandler& receiver);
    // Forgets the receiver if `owner` set it (a newer one stays).
    void ClearFallThrough(const Component& owner);

    // Back handlers run while `owner` is enabled and are dropped with it.
    BackHandlerId PushBackHandler(Component& owner, std::function<void()> onBack);
    void RemoveBackHandler(BackHandlerId id);
    // Runs the top-most live back handler; false when there is none.
    bool Back();

    // Gives typed text to `receiver` (the previous one hears OnFocusLost). It loses the focus when
    // `owner` is disabled or a press lands elsewhere.
    void Focus(Component& owner, UITextReceiver& receiver);
    void ClearFocus();
    bool HasFocus(const Component& owner) const;
    // Whether a text receiver has the focus (the platform shows the on-screen keyboard).
    bool WantsText() const { return FocusedReceiver() != nullptr; }

    // The UI root point of a design screen point.
    PointF ToUi(PointF screen) const;
    // The object a press at the point would land on, or nullptr.
    GameObject* HitTest(PointF screen);

  private:
    template <class T>
    struct Held {
        ComponentRef<Component> owner;
        T* target = nullptr;
        // The target while its owner lives and is enabled.
        T* Live() const {
            Component* component = owner.Get();
            return component != nullptr && component->IsActiveAndEnabled() ? target : nullptr;
        }
    };
    struct Press {
        ObjectRef pressed;
        bool fallThrough = false;
        bool pressEnded = false;  // a drag took the gesture over
        bool dragging = false;
        ObjectRef dragTarget;
        PointF start;
        PointF last;
    };
    struct BackHandler {
        BackHandlerId id;
        ComponentRef<Component> owner;
        std::function<void()> onBack;
    };

    PointerEvent MakeEvent(int pointer, PointF screen, PointF delta = {}) const;
    GameObject* HitTestUi(PointF point);
    // The object that takes drags and wheel turns for a press on `object`: itself or an ancestor
    // inside the root, or nullptr.
    GameObject* DragTargetFrom(GameObject* object);
    template <class Call>
    void Deliver(GameObject* object, Call&& call);
    template <class Call>
    void DeliverFallThrough(Call&& call);
    void BeginDrag(Press& press, const PointerEvent& event);
    // A pointer moving without a press (the mouse) hovers over what it would hit.
    void UpdateHover(PointF screen);
    UITextReceiver* FocusedReceiver() const { return focus_.Live(); }

    UIRoot& root_;
    std::vector<UiWidgetEntry> widgets_;
    std::map<int, Press> presses_;
    ObjectRef hovered_;
    Held<UIPointerHandler> fallThrough_;
    Held<UITextReceiver> focus_;
    std::vector<BackHandler> backHandlers_;
    BackHandlerId nextBackId_ = 1;
};

}  // namespace gs
