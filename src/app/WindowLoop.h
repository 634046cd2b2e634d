#pragma once
// The desktop game: a portrait window, real frame times, mouse/touch/keyboard input.

namespace gs {

// Boots the game, runs frames until the window closes or the game quits; returns the exit status.
int RunWindow(unsigned long long seed);

}  // namespace gs
