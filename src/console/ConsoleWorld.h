#pragma once
// The scene the console drives (fixed-step frames of 1/30 s).
namespace gs {

class World;

// The console's world; created by the console's start-up.
World& ConsoleWorld();

}  // namespace gs
