/*
 * Looks the object up afresh on each request, so no pointer to it is held between calls.
 */
#include "ui/lobby/ModeRequest.h"

#include "core/AppMessages.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gs {

void RequestMode(const World& world, std::string_view modeName) {
    if (GameObject* control = world.Find("ModeControl")) control->SendMessage(kSetMode, modeName);
}

}  // namespace gs
