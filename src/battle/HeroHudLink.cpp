/*
 * Forwards the hero's death notices to the battle screen as messages. One sent while no UI manager
 * or screen exists is dropped, not queued.
 */
#include "battle/HeroHudLink.h"

#include "core/CUiManager.h"
#include "engine/scene/GameObject.h"

namespace gs {
namespace {

void SendToBattleScreen(MessageId id) {
    if (CUiManager::instance == nullptr) return;
    if (GameObject* screen = CUiManager::instance->UiObject.Get()) screen->SendMessage(id);
}

}  // namespace

void HeroHudLink::SetHeroDieEft() { SendToBattleScreen(kSetHeroDieEft); }

void HeroHudLink::SetHeroArtifactReviveEft() { SendToBattleScreen(kSetHeroArtifactReviveEft); }

}  // namespace gs
