/*
 * Handles borrowed pops through messages alone, without needing their classes; the caller keeps
 * both the reference and the open flag.
 */
#include "ui/lobby/ServicePops.h"

#include <string>

#include "engine/resources/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Log.h"

namespace gs {

GameObject* MakeServicePop(World& world, GameObject& parent, const PrefabRef& layout) {
    if (!layout) return nullptr;
    GameObject& pop = layout->Instantiate(world, &parent);
    pop.SetLocalPosition({0, 0, 0});
    pop.SetLocalScale({1, 1});
    pop.SetActive(false);
    return &pop;
}

void OpenServicePop(const ObjectRef& pop, bool& flag, std::string_view name) {
    GameObject* object = pop.Get();
    if (object == nullptr) {
        Log::Write(std::string(name) + " is not available yet");
        return;
    }
    // Activated first, so the pop is already switched on when it handles the message.
    object->SetActive(true);
    object->SendMessage(MessageId("SetActivePop"));
    flag = true;
}

bool CloseServicePop(const ObjectRef& pop, bool flag) {
    // The flag alone is not enough: a pop hidden by itself or by a parent must not use up the back
    // key.
    if (!flag || !pop || !pop->ActiveInHierarchy()) return false;
    pop->SendMessage(MessageId("OnCloseBtn"));
    return true;
}

}  // namespace gs
