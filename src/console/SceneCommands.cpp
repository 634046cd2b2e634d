// tick, wait, mode, tags, find, digest: the console's view of the running scene.
#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "battle/BattleDigest.h"
#include "console/CommandGroups.h"
#include "console/Console.h"
#include "console/ConsoleWorld.h"
#include "core/CModeControl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/FrameTime.h"
#include "engine/util/NumberFormat.h"

namespace gs {
namespace {

ConsoleReply Tick(const ConsoleArgs& args) {
    if (args.words.size() != 1) return ConsoleReply::Err("usage: tick N");
    auto frames = ParseInt(args.words[0]);
    if (!frames || *frames < 0) return ConsoleReply::Err("'" + args.words[0] + "' is not a frame count");
    ConsoleWorld().StepFixed(*frames);
    return ConsoleReply::Ok();
}

ConsoleReply Wait(const ConsoleArgs& args) {
    if (args.words.size() != 1) return ConsoleReply::Err("usage: wait S");
    auto seconds = ParseFloat(args.words[0]);
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0) {
        return ConsoleReply::Err("'" + args.words[0] + "' is not a number of seconds");
    }
    // Whole frames, rounded up; a hair of tolerance so 1.0 s is 30 frames, not 31.
    double frames = std::ceil(*seconds / FrameTime::kFixedStep - 1e-6);
    ConsoleWorld().StepFixed(static_cast<int>(frames));
    return ConsoleReply::Ok();
}

ConsoleReply Mode(const ConsoleArgs&) {
    if (CModeControl::instance == nullptr) return ConsoleReply::Err("no mode controller");
    std::string mode = CModeControl::instance->GetCurrentMode();
    return ConsoleReply::Ok(mode.empty() ? "null" : mode);
}

ConsoleReply Tags(const ConsoleArgs& args) {
    if (args.words.size() != 1) return ConsoleReply::Err("usage: tags TAG");
    return ConsoleReply::Ok(std::to_string(ConsoleWorld().CountWithTag(NameId(args.words[0]))));
}

ConsoleReply Find(const ConsoleArgs& args) {
    if (args.rest.empty()) return ConsoleReply::Err("usage: find PATH");
    GameObject* object = ConsoleWorld().Find(args.rest, FindMode::IncludeInactive);
    if (object == nullptr) return ConsoleReply::Err("no object at '" + args.rest + "'");
    return ConsoleReply::Ok(object->ActiveInHierarchy() ? "active" : "inactive");
}

// The battle's state digest as 16 hex digits (the simulator prints the same form).
ConsoleReply Digest(const ConsoleArgs&) {
    return ConsoleReply::Ok(fmt::format("{:016x}", BattleStateDigest(ConsoleWorld())));
}

}  // namespace

void RegisterSceneCommands() {
    ConsoleCommands::Register("tick", Tick);
    ConsoleCommands::Register("wait", Wait);
    ConsoleCommands::Register("mode", Mode);
    ConsoleCommands::Register("tags", Tags);
    ConsoleCommands::Register("find", Find);
    ConsoleCommands::Register("digest", Digest);
}

}  // namespace gs
