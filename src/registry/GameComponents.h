#pragma once

namespace gs {
// Registers the component types of every room (battle, battle screens, lobby screens; the core
// room's register with the game scene) so any template of the game can load. Idempotent.
void RegisterGameComponents();
}  // namespace gs
