/*
 * Follows each pointer from press to release and sends its events to the widget hit, to a drag
 * taker or to the fall-through receiver. PointerDown stores a Press, PointerMove may turn it into
 * a drag, and PointerUp removes it and decides whether it was a click; a move without a stored
 * Press only updates hover. Targets are kept as references and looked up again at each event,
 * because an object can be destroyed between events. Text and keys go to the focused receiver
 * instead.
 */
#include "engine/ui/UIEventSystem.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace gs {

PointF UIEventSystem::ToUi(PointF screen) const { return root_.Camera().ScreenToWorld(screen); }

PointerEvent UIEventSystem::MakeEvent(int pointer, PointF screen, PointF delta) const {
    return {pointer, screen, ToUi(screen), delta};
}

GameObject* UIEventSystem::HitTest(PointF screen) { return HitTestUi(ToUi(screen)); }

GameObject* UIEventSystem::HitTestUi(PointF point) {
    // Collected anew for each test, so the result reflects the widgets as they are now.
    CollectWidgets(root_.Owner(), widgets_);
    std::vector<UiHandler> handlers;
    // Later entries lie in front, so the walk goes backwards and stops at the first taker.
    for (auto entry = widgets_.rbegin(); entry != widgets_.rend(); ++entry) {
        if (!EntryContains(*entry, point)) continue;
        GameObject& object = entry->widget->Owner();
        // Needs no handler: a plain blocking panel becomes the target and swallows the press
        // although nothing hears it.
        if (entry->widget->blocksInput) return &object;
        LiveHandlersOf(object, handlers);
        if (!handlers.empty()) return &object;
    }
    return nullptr;
}

GameObject* UIEventSystem::DragTargetFrom(GameObject* object) {
    std::vector<UiHandler> handlers;
    for (GameObject* node = object; node != nullptr; node = node->Parent()) {
        LiveHandlersOf(*node, handlers);
        for (const UiHandler& entry : handlers) {
            if (entry.handler->WantsDrag()) return node;
        }
        // The root's own object is still asked for drags; its ancestors are not.
        if (node == &root_.Owner()) break;
    }
    return nullptr;
}

template <class Call>
void UIEventSystem::Deliver(GameObject* object, Call&& call) {
    if (object == nullptr) return;
    std::vector<UiHandler> handlers;
    LiveHandlersOf(*object, handlers);
    // An object that fails this check hears nothing, yet HitTestUi still returns it, so it keeps
    // shielding what lies behind.
    if (AllInteractable(handlers)) DeliverTo(handlers, call);
}

template <class Call>
void UIEventSystem::DeliverFallThrough(Call&& call) {
    if (UIPointerHandler* receiver = fallThrough_.Live()) call(*receiver);
}

void UIEventSystem::PointerDown(int pointer, PointF screen) {
    // A pointer pressed again without a release has its old press ended at the last recorded
    // point, not just overwritten.
    if (auto open = presses_.find(pointer); open != presses_.end())
        PointerUp(pointer, open->second.last);
    const PointerEvent event = MakeEvent(pointer, screen);
    GameObject* target = HitTestUi(event.position);
    // Pressing the focused object itself keeps the focus; a press elsewhere, even on nothing,
    // drops it before the press is delivered.
    if (FocusedReceiver() != nullptr && target != &focus_.owner->Owner()) ClearFocus();
    Press press;
    press.start = screen;
    press.last = screen;
    press.pressed = target;
    // Recorded separately because `pressed` can also turn null later, when the widget is
    // destroyed; such a press must not pass to the fall-through receiver.
    press.fallThrough = target == nullptr;
    presses_[pointer] = press;
    if (target != nullptr) {
        Deliver(target, [&](UIPointerHandler& handler) { handler.OnPointerDown(event); });
    } else {
        DeliverFallThrough([&](UIPointerHandler& receiver) { receiver.OnPointerDown(event); });
    }
}

void UIEventSystem::PointerMove(int pointer, PointF screen) {
    auto found = presses_.find(pointer);
    if (found == presses_.end()) {
        UpdateHover(screen);
        return;
    }
    Press& press = found->second;
    if (!press.dragging) {
        // With the default threshold of 10, a slide of 6 across and 8 up measures exactly 10,
        // which is not below it, so it counts as a drag.
        if (std::hypot(screen.x - press.start.x, screen.y - press.start.y) < dragThreshold) return;
        BeginDrag(press, MakeEvent(pointer, screen));
        // Nothing took the drag, so this is still a press; later moves past the threshold ask
        // again.
        if (!press.dragging) return;
    }
    // On the first drag event `last` is still the start point, so the delta includes the way to
    // the threshold: a press at x 100 moved to 112 reports all 12 screen points.
    const PointF from = ToUi(press.last);
    PointerEvent event = MakeEvent(pointer, screen);
    event.delta = {event.position.x - from.x, event.position.y - from.y};
    press.last = screen;
    if (press.fallThrough) {
        DeliverFallThrough([&](UIPointerHandler& receiver) { receiver.OnDrag(event); });
    } else {
        Deliver(press.dragTarget.Get(), [&](UIPointerHandler& handler) { handler.OnDrag(event); });
    }
}

// A press becomes a drag only when something takes drags; a button outside any list keeps its
// press however far the pointer slides, and clicks if released over it.
void UIEventSystem::BeginDrag(Press& press, const PointerEvent& event) {
    if (press.fallThrough) {
        press.dragging = true;
        return;
    }
    GameObject* taker = DragTargetFrom(press.pressed.Get());
    if (taker == nullptr) return;
    press.dragging = true;
    press.dragTarget = taker;
    // When another object takes over, the pressed one hears its release now, and pressEnded stops
    // PointerUp from sending a second. An object that takes its own drag stays pressed until the
    // pointer lifts.
    if (taker != press.pressed.Get()) {
        press.pressEnded = true;
        Deliver(press.pressed.Get(),
                [&](UIPointerHandler& handler) { handler.OnPointerUp(event); });
    }
}

void UIEventSystem::PointerUp(int pointer, PointF screen) {
    auto found = presses_.find(pointer);
    if (found == presses_.end()) return;
    // Copied and erased before any handler runs, so input sent from inside a handler does not find
    // the finished press.
    const Press press = found->second;
    presses_.erase(found);
    const PointerEvent event = MakeEvent(pointer, screen);
    if (press.fallThrough) {
        DeliverFallThrough([&](UIPointerHandler& receiver) {
            // A tap gives OnPointerUp then OnClick; a drag gives OnDragEnd then OnPointerUp, and
            // no click.
            if (press.dragging) receiver.OnDragEnd(event);
            receiver.OnPointerUp(event);
            if (!press.dragging) receiver.OnClick(event);
        });
        return;
    }
    if (press.dragging)
        Deliver(press.dragTarget.Get(),
                [&](UIPointerHandler& handler) { handler.OnDragEnd(event); });
    GameObject* pressed = press.pressed.Get();
    if (pressed == nullptr || press.pressEnded) return;
    Deliver(pressed, [&](UIPointerHandler& handler) { handler.OnPointerUp(event); });
    // Tested after OnPointerUp, so the click also depends on what that handler changed: the object
    // must still be the one hit at the release point.
    if (!press.dragging && HitTestUi(event.position) == pressed) {
        Deliver(pressed, [&](UIPointerHandler& handler) { handler.OnClick(event); });
    }
}

void UIEventSystem::UpdateHover(PointF screen) {
    GameObject* over = HitTest(screen);
    // Moving within one object sends nothing; only a change gives the old one false and the new
    // one true.
    if (over == hovered_.Get()) return;
    Deliver(hovered_.Get(), [](UIPointerHandler& handler) { handler.OnHover(false); });
    hovered_ = over;
    Deliver(over, [](UIPointerHandler& handler) { handler.OnHover(true); });
}

void UIEventSystem::Wheel(PointF screen, float notches) {
    const PointerEvent event = MakeEvent(0, screen);
    GameObject* target = HitTestUi(event.position);
    if (target == nullptr) {
        DeliverFallThrough([&](UIPointerHandler& receiver) { receiver.OnScroll(event, notches); });
        return;
    }
    // The wheel turns whatever a drag from here would move. Over a widget with no drag taker the
    // turn is dropped, not passed to the fall-through receiver.
    Deliver(DragTargetFrom(target),
            [&](UIPointerHandler& handler) { handler.OnScroll(event, notches); });
}

void UIEventSystem::Text(std::string_view utf8) {
    if (UITextReceiver* receiver = FocusedReceiver()) receiver->OnText(utf8);
}

bool UIEventSystem::Key(UiKey key) {
    if (UITextReceiver* receiver = FocusedReceiver(); receiver != nullptr && receiver->OnKey(key))
        return true;
    // A key the receiver declines is lost unless it is Back, which goes on to the back handlers.
    return key == UiKey::Back && Back();
}

void UIEventSystem::SetFallThrough(Component& owner, UIPointerHandler& receiver) {
    fallThrough_ = {&owner, &receiver};
}

void UIEventSystem::ClearFallThrough(const Component& owner) {
    if (fallThrough_.owner.Get() == &owner) fallThrough_ = {};
}

UIEventSystem::BackHandlerId UIEventSystem::PushBackHandler(Component& owner,
                                                            std::function<void()> onBack) {
    const BackHandlerId id = nextBackId_++;
    backHandlers_.push_back({id, &owner, std::move(onBack)});
    return id;
}

void UIEventSystem::RemoveBackHandler(BackHandlerId id) {
    std::erase_if(backHandlers_, [id](const BackHandler& handler) { return handler.id == id; });
}

bool UIEventSystem::Back() {
    // Removes entries whose owner was destroyed, so the loop below can use owner without a null
    // check.
    std::erase_if(backHandlers_, [](const BackHandler& handler) { return !handler.owner; });
    for (auto handler = backHandlers_.rbegin(); handler != backHandlers_.rend(); ++handler) {
        // A disabled owner is passed over but keeps its place for when it is enabled again.
        if (!handler->owner->IsActiveAndEnabled()) continue;
        // A copy: the handler usually removes itself (a pop-up closing).
        const std::function<void()> onBack = handler->onBack;
        onBack();
        return true;
    }
    return false;
}

void UIEventSystem::Focus(Component& owner, UITextReceiver& receiver) {
    // Focusing the same pair again must not make it hear OnFocusLost.
    if (focus_.owner.Get() == &owner && focus_.target == &receiver) return;
    ClearFocus();
    focus_ = {&owner, &receiver};
}

void UIEventSystem::ClearFocus() {
    // Tests only that the owner exists, so a disabled one still hears the loss. focus_ is emptied
    // before the call, so a nested ClearFocus finds nothing to do.
    UITextReceiver* receiver = focus_.owner ? focus_.target : nullptr;
    focus_ = {};
    if (receiver != nullptr) receiver->OnFocusLost();
}

bool UIEventSystem::HasFocus(const Component& owner) const {
    return FocusedReceiver() != nullptr && focus_.owner.Get() == &owner;
}

}  // namespace gs
