#pragma once
// Lobby screens switch modes by sending "Set" with a mode name to the object named "ModeControl";
// without that object nothing happens.
#include <string_view>

namespace gs {

class World;

void RequestMode(const World& world, std::string_view modeName);

}  // namespace gs
