// key NAME: a key pressed and released through the window's input path, then one frame so the
// game reads it.
#include "console/CommandGroups.h"
#include "console/Console.h"
#include "console/ConsoleWorld.h"
#include "engine/scene/World.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UiKeyNames.h"

namespace gs {
namespace {

ConsoleReply Key(const ConsoleArgs& args) {
    const std::optional<UiKey> key =
        args.words.size() == 1 ? UiKeyNamed(args.words[0]) : std::nullopt;
    if (!key) return ConsoleReply::Err("usage: key NAME (" + UiKeyNameList() + ")");
    World& world = ConsoleWorld();
    UIRoot* root = UIRoot::Find(world);
    if (root == nullptr) return ConsoleReply::Err("no UI root");
    root->Events().Key(*key);
    world.StepFixed(1);
    return ConsoleReply::Ok();
}

}  // namespace

void RegisterKeyCommand() { ConsoleCommands::Register("key", Key); }

}  // namespace gs
