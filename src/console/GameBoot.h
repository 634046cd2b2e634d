#pragma once
// The game's start-up shared by the window, the console and the screenshot command: settings,
// preference store, random seed, component types, the game scene, and one frame of no length
// that runs the mode controller's start-up without advancing time.
#include <cstdint>
#include <string>

namespace gs {

class World;

enum class ProgressWrites { Kept, Dropped };

// Throws std::exception with a readable message when content or settings are wrong. With
// ProgressWrites::Dropped the game plays on the player's progress but never writes it back.
World& BootGame(uint64_t seed, ProgressWrites writes = ProgressWrites::Kept);
// The booted world; BootGame must have run.
World& BootedWorld();
// Sends the pause and quit notifications (the battle saves), flushes the preference store, backs
// it up into the backups folder and destroys the world.
void ShutdownGame();
// After an exception escaped a frame: logs `what`, saves as ShutdownGame does (and, should the
// world fail again on the way, the progress state directly), destroys the world and returns the
// caption to show the player before the game quits.
std::string ShutdownAfterFailure(const std::string& what);

}  // namespace gs
