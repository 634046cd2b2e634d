// key NAME: a key pressed and released through the window's input path, then one frame so the
// game reads it.
#include "console/CommandGroups.h"
#include "console/Console.h"
#include "console/ConsoleWorld.h"
#include "engine/scene/World.h"
#include "engine/ui/KeyBindings.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UiKeyNames.h"

namespace gs {
namespace {

ConsoleReply Usage() {
    return ConsoleReply::Err("usage: key NAME (" + UiKeyNameList() +
                             ", or a key a keys.* setting names)");
}

// A key the UI hears directly (back, the text-editing keys), else one a `keys.*` setting binds.
ConsoleReply Key(const ConsoleArgs& args) {
    if (args.words.size() != 1) return Usage();
    const std::optional<UiKey> key = UiKeyNamed(args.words[0]);
    const std::optional<std::string> action = key ? std::nullopt : ActionForKey(args.words[0]);
    if (!key && !action) return Usage();
    World& world = ConsoleWorld();
    UIRoot* root = UIRoot::Find(world);
    if (root == nullptr) return ConsoleReply::Err("no UI root");
    if (key) {
        root->Events().Key(*key);
    } else {
        RunKeyAction(world, *action);
    }
    world.StepFixed(1);
    return ConsoleReply::Ok();
}

}  // namespace

void RegisterKeyCommand() { ConsoleCommands::Register("key", Key); }

}  // namespace gs
