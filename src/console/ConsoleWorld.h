#pragma once
// The scene the console drives (fixed-step frames of 1/30 s).
namespace gs {

class World;

// The console's world; created by the console's start-up.
World& ConsoleWorld();
// Steps the console's world one fixed frame, then runs what worker threads handed to the main
// thread, as the window does every frame, so asynchronous results arrive in a console session too.
void StepConsoleFrame();

}  // namespace gs
