#pragma once
// What the automation console (and tests) do to screens by scene path, e.g.
// "UI Root/Camera/GameUI(Clone)/Menu/SoldierTab".
#include <string>
#include <string_view>

namespace gs {

class GameObject;
class World;

struct UiCommandResult {
    bool ok = false;
    std::string text;  // the answer when ok, else why it failed

    static UiCommandResult Ok(std::string answer = {}) { return {true, std::move(answer)}; }
    static UiCommandResult Fail(std::string reason) { return {false, std::move(reason)}; }
};

// Presses what is on the object as a tap would: press, release and click reach its handlers
// (button, toggle, trigger, input). Refused when the object is not active, has nothing to tap,
// or is disabled. Whether something else covers it is not checked.
UiCommandResult TapObject(GameObject& object);
// TapObject on the object at a scene path.
UiCommandResult PressAtPath(World& world, std::string_view path);
// The text of the label at a scene path (as set, colour tags included; hidden labels too).
UiCommandResult LabelTextAtPath(const World& world, std::string_view path);

}  // namespace gs
