/*
 * Finds scene objects by path and taps them or reads their label, reporting failures as text.
 * TapObject makes its checks first, so a refused tap reaches no handler and leaves the focus
 * alone. It then settles the focus, builds one pointer event and delivers press, release and click
 * in that order. PressAtPath adds only the lookup.
 */
#include "engine/ui/UiCommands.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UiHandlers.h"
#include "engine/ui/UiSpace.h"

namespace gs {
namespace {

std::string Quoted(std::string_view path) { return fmt::format("'{}'", path); }

// The tap lands on the middle of the object's widget.
PointerEvent TapEvent(const GameObject& object) {
    PointerEvent event;
    const UIRoot* root = UIRoot::Above(object);
    // Without a UI root there is no space to measure in, so the event keeps its default position
    // and the tap still goes ahead.
    if (root == nullptr) return event;
    const UiPlacement at = PlacementIn(root->Owner(), object);
    event.position = at.position;
    if (const auto* widget = object.GetComponent<UIWidget>()) {
        // The object's position is its widget's pivot, which need not be the middle: at scale 1, a
        // widget 100 wide with pivot x 0 has its centre 50 to the right.
        event.position = RectIn(root->Owner(), object, widget->LocalRect()).Center();
    }
    event.screen = root->Camera().WorldToScreen(event.position);
    return event;
}

}  // namespace

UiCommandResult TapObject(GameObject& object) {
    const std::string path = Quoted(object.Path());
    if (!object.ActiveInHierarchy()) return UiCommandResult::Fail(path + " is not active");
    std::vector<UiHandler> handlers;
    LiveHandlersOf(object, handlers);
    // This also holds for an empty list, so an object without live handlers is refused here;
    // AllInteractable would let an empty list pass.
    if (std::none_of(handlers.begin(), handlers.end(),
                     [](const UiHandler& entry) { return entry.handler->Clickable(); })) {
        return UiCommandResult::Fail(path + " has no enabled button or toggle");
    }
    if (!AllInteractable(handlers)) return UiCommandResult::Fail(path + " is disabled");
    if (UIRoot* root = UIRoot::Above(object)) {
        // A tap elsewhere takes the focus from a selected text field, as a real one does.
        UIEventSystem& events = root->Events();
        // The focus stays when one of the object's own handlers holds it, so tapping the selected
        // field does not deselect it.
        if (std::none_of(handlers.begin(), handlers.end(), [&events](const UiHandler& entry) {
                return events.HasFocus(*entry.component);
            })) {
            events.ClearFocus();
        }
    }
    const PointerEvent event = TapEvent(object);
    // One list serves all three steps, but DeliverTo checks each component again, so one that the
    // press disables gets no click.
    DeliverTo(handlers, [&](UIPointerHandler& handler) { handler.OnPointerDown(event); });
    DeliverTo(handlers, [&](UIPointerHandler& handler) { handler.OnPointerUp(event); });
    DeliverTo(handlers, [&](UIPointerHandler& handler) { handler.OnClick(event); });
    return UiCommandResult::Ok();
}

UiCommandResult PressAtPath(World& world, std::string_view path) {
    // Inactive objects are searched too, so a hidden one is reported as not active instead of not
    // found.
    GameObject* object = world.Find(path, FindMode::IncludeInactive);
    if (object == nullptr) return UiCommandResult::Fail("no object at " + Quoted(path));
    return TapObject(*object);
}

UiCommandResult LabelTextAtPath(const World& world, std::string_view path) {
    const GameObject* object = world.Find(path, FindMode::IncludeInactive);
    if (object == nullptr) return UiCommandResult::Fail("no object at " + Quoted(path));
    const auto* label = object->GetComponent<UILabel>();
    if (label == nullptr) return UiCommandResult::Fail(Quoted(path) + " has no label");
    return UiCommandResult::Ok(label->Text());
}

}  // namespace gs
