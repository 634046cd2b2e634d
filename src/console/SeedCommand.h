#pragma once
// The console's `seed N`: reseeds the game's random stream, and the rolls of the battle set up in
// the current World (if any) with it, so a script replays the same from that line on.
namespace gs {

void RegisterSeedCommand();

}  // namespace gs
