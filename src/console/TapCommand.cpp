/*
 * Plays a finger tap from the console: two words become world coordinates, the main camera maps
 * them to a screen point, and the UI's event system receives a press and a release there. Every
 * check comes before the press, so a refused tap sends no event and runs no frame.
 */
#include "console/TapCommand.h"

#include <cmath>
#include <optional>

#include "battle/MainCamera.h"
#include "console/Console.h"
#include "console/ConsoleWorld.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/util/NumberFormat.h"

namespace gs {
namespace {

constexpr int kFinger = 0;

// Infinity and NaN are refused as well as text that is not a number, since they have no place on
// the screen.
std::optional<float> Coordinate(const std::string& word) {
    const std::optional<float> value = ParseFloat(word);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

// The edges count as inside: on a 1280 by 720 screen, (1280, 720) still passes.
bool OnScreen(Vec2 point) {
    const Vec2 screen = Camera::ScreenSize();
    return point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y;
}

ConsoleReply Tap(const ConsoleArgs& args) {
    if (args.words.size() != 2) return ConsoleReply::Err("usage: tap X Y");
    const std::optional<float> x = Coordinate(args.words[0]);
    const std::optional<float> y = Coordinate(args.words[1]);
    if (!x || !y) return ConsoleReply::Err("tap takes two world coordinates");
    World& world = ConsoleWorld();
    GameObject* cameraObject = world.FindWithTag(MainCamera::kTag);
    const Camera* camera = cameraObject != nullptr ? cameraObject->GetComponent<Camera>() : nullptr;
    if (camera == nullptr) return ConsoleReply::Err("no main camera");
    UIRoot* root = UIRoot::Find(world);
    if (root == nullptr) return ConsoleReply::Err("no UI root");
    const Vec2 screen = camera->WorldToScreenPoint({*x, *y, 0});
    if (!OnScreen(screen)) return ConsoleReply::Err("the point is not on the screen");
    const PointF at{screen.x, screen.y};
    root->Events().PointerDown(kFinger, at);
    root->Events().PointerUp(kFinger, at);
    // The frame runs before the reply, so the next console line sees the tap's effect.
    StepConsoleFrame();
    return ConsoleReply::Ok();
}

}  // namespace

void RegisterTapCommand() { ConsoleCommands::Register("tap", Tap); }

}  // namespace gs
