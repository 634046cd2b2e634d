#pragma once
// A fingerprint of a battle's game state, for replays: the progress (gold, gems, reached and
// sealed floor, kills) and every active soldier, monster, tomb and coin with its place and life.
// It covers game state only, never the looks (sprite offsets, colours, effects), so the looks
// random stream cannot change it, and not the clock, so the same state reached after a
// different number of frames (the same battle played after a restart of the game) gives the same
// value.
// Places are hashed as exact float bits: the game's float steps are the same in every build.
#include <cstdint>

namespace gs {

class World;

uint64_t BattleStateDigest(const World& world);

}  // namespace gs
