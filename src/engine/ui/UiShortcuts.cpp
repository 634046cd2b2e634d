/*
 * Finds the objects that answer to an action and taps one of them. CollectAnswers walks the tree
 * parents first, so the list is in scene order and its back is the last in the scene; RunShortcut
 * then picks from that list.
 */
#include "engine/ui/UiShortcuts.h"

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UiCommands.h"

namespace gs {
namespace {

struct Answer {
    GameObject* object;
    bool cycles;
};

void CollectAnswers(GameObject& object, std::string_view action, std::vector<Answer>& out) {
    // An inactive object ends the walk for its whole subtree.
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        const auto* target = dynamic_cast<const UIShortcutTarget*>(component.get());
        if (target == nullptr || !component->IsActiveAndEnabled()) continue;
        if (target->ShortcutAction() == action) out.push_back({&object, target->ShortcutCycles()});
    }
    for (GameObject* child : object.Children()) CollectAnswers(*child, action, out);
}

bool IsOn(const GameObject& object) {
    const auto* toggle = object.GetComponent<UIToggle>();
    return toggle != nullptr && toggle->Value();
}

// Needs a non-empty list, which RunShortcut checks first. The modulo wraps round: with three tabs
// and index 2 on, (2 + 1) % 3 picks index 0.
GameObject& NextInCycle(const std::vector<Answer>& answers) {
    for (size_t i = 0; i < answers.size(); ++i) {
        if (IsOn(*answers[i].object)) return *answers[(i + 1) % answers.size()].object;
    }
    return *answers.front().object;
}

}  // namespace

bool RunShortcut(GameObject& root, std::string_view action) {
    std::vector<Answer> answers;
    CollectAnswers(root, action, answers);
    if (answers.empty()) return false;
    // The last answer alone decides whether the action cycles.
    GameObject& target = answers.back().cycles ? NextInCycle(answers) : *answers.back().object;
    return TapObject(target).ok;
}

}  // namespace gs
