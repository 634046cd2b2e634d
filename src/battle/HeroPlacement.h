#pragma once
// Putting the hero into battle: placing the selected hero on a floor (a tap, the return after its
// death cool-down, the move off a sealed floor) and swapping the hero in battle for the one
// picked in the hero panel. Both work on the progress state's hero choice (curHeroIdx,
// curSelectedHeroIndex) and the battle's hero in play, and take hero units from the pool.
#include "engine/scene/Math.h"

namespace gs {
class BattleContext;
}

namespace gs::HeroPlacement {

inline constexpr float kJumpCoolTime = 5;  // seconds between two placements
inline constexpr float kEffectDepth = -9;  // the floor-change effects are drawn this near

// Places the selected hero on `floor` at x = point.x. Refused, with a log line, while its death
// cool-down or the jump cool-down runs (the "hero_jump" skill lifts the latter), and when the
// hero in battle already stands on that floor. A hero still in battle keeps its life; one out of
// battle comes in with full life.
void SetHero(BattleContext& battle, int floor, Vec2 point);
// True while no hero is on the field (none placed yet, or the placed one fallen) and a tap on an
// open floor would send the selected one: its death cool-down is over and the jump cool-down does
// not hold it back.
bool CanSendHero(const BattleContext& battle);
// Swaps the hero in battle for the selected one at the same place and floor, without consulting
// or starting any cool-down; nothing when no hero is in battle or the selection is unchanged.
void ChangeHero(BattleContext& battle);

}  // namespace gs::HeroPlacement
