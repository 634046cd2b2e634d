#pragma once
// The console's `seed N`: reseeds the game's random stream, and the rolls of the battle set up in
// the current World (if any) with it, so a script replays the same from that line on. And
// `looks-seed N`: reseeds the cosmetic stream, which never changes the game.
namespace gs {

void RegisterSeedCommands();

}  // namespace gs
