// tick, wait, mode, tags, find, digest: the console's view of the running scene.
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "battle/BattleDigest.h"
#include "console/CommandGroups.h"
#include "console/Console.h"
#include "console/ConsoleWorld.h"
#include "core/CModeControl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/FrameTime.h"
#include "engine/util/NumberFormat.h"
#include "engine/util/Settings.h"

namespace gs {
namespace {

// One command steps at most console.max_step_frames frames, so a typed number cannot run for days.
ConsoleReply StepFrames(double frames) {
    const auto most = Settings::Int("console.max_step_frames");
    if (frames > static_cast<double>(most)) {
        return ConsoleReply::Err("at most " + std::to_string(most) + " frames a command");
    }
    for (auto i = static_cast<int64_t>(frames); i > 0; --i) StepConsoleFrame();
    return ConsoleReply::Ok();
}

ConsoleReply Tick(const ConsoleArgs& args) {
    if (args.words.size() != 1) return ConsoleReply::Err("usage: tick N");
    auto frames = ParseInt(args.words[0]);
    if (!frames || *frames < 0)
        return ConsoleReply::Err("'" + args.words[0] + "' is not a frame count");
    return StepFrames(static_cast<double>(*frames));
}

ConsoleReply Wait(const ConsoleArgs& args) {
    if (args.words.size() != 1) return ConsoleReply::Err("usage: wait S");
    auto seconds = ParseFloat(args.words[0]);
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0) {
        return ConsoleReply::Err("'" + args.words[0] + "' is not a number of seconds");
    }
    // Whole frames, rounded up; a hair of tolerance so 1.0 s is 30 frames, not 31.
    return StepFrames(std::ceil(*seconds / FrameTime::kFixedStep - 1e-6));
}

ConsoleReply Mode() {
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
    ConsoleCommands::Register("mode", NoArguments(Mode));
    ConsoleCommands::Register("tags", Tags);
    ConsoleCommands::Register("find", Find);
    ConsoleCommands::Register("digest", Digest);
}

}  // namespace gs
