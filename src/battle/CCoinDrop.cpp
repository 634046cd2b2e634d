/*
 * Runs a dropped coin from spawn to pickup: enabling it rolls the flight and schedules Get, Update
 * moves it each frame and calls Land at the ground line, and Get pays out and switches it off.
 */
#include "battle/CCoinDrop.h"

#include "battle/BattleContext.h"
#include "battle/CDamageNumberManager.h"
#include "battle/CItemManager.h"
#include "battle/CSoundManager.h"
#include "core/CCommon.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/time/FrameTime.h"
#include "engine/util/Random.h"

namespace gs {

void CCoinDrop::Fields(FieldVisitor& fields) {
    CBehaviour::Fields(fields);
    fields("type", type);
}

// The flight is drawn from the game stream: the coin's place is battle state (where it is
// collected, what the state digest sees), so it replays with the game seed alone.
void CCoinDrop::OnEnable() {
    Random& game = Battle().GameRandom();
    const Vec3 spawn = Owner().Position();
    initForce = kInitForce;
    // The first step up lies between 0.1125 and 0.1425 units, as the roll adds at most 0.15 / 5 =
    // 0.03.
    curForce = 0.1125f + kInitForce * game.Value() / 5;
    limitY = spawn.y;
    position = {spawn.x, spawn.y, kDropZ};
    deltaX = game.Range(-2.0f, 2.0f);
    // Cancelling on disable keeps a coin collected early from being collected again by the old
    // task after it is reused.
    Invoke(kGet, kCollectDelay + game.Value(), &CCoinDrop::Get,
           TaskOptions{.cancelOnDisable = true});
    if (type == enumCoinType::gem)
        CSoundManager::Instance().Create(enumSound::dropGem, spawn, kSoundTime);
}

void CCoinDrop::Update() {
    if (Time().TimeScale() == 0) return;
    position.x += deltaX * Time().SmoothDeltaTime();
    position.y += curForce;
    curForce -= Time().DeltaTime();
    if (position.x > kWallX || position.x < -kWallX) deltaX = -deltaX;
    if (position.y < limitY) Land();
    Owner().SetPosition(position);
}

void CCoinDrop::Land() {
    if (type == enumCoinType::small) {
        // The bounce halves per landing: 0.075, 0.0375, 0.01875, then 0.009375, which is under
        // kBounceStop, so the fourth landing ends the slide.
        initForce *= 0.5f;
        if (initForce < kBounceStop) deltaX = 0;
        curForce = initForce;
    } else {
        curForce = 0;
        deltaX = 0;
    }
    position.y = limitY;
}

void CCoinDrop::Get() {
    // Switching the coin off below makes a second call stop here, so the amount is paid once.
    if (!Owner().ActiveInHierarchy()) return;
    const Vec3 at = Owner().Position();
    if (type == enumCoinType::gem) {
        CItemManager::AddGems(gold);
        CCommon::Save();
        CSoundManager::Instance().Create(enumSound::getTicket, at, kSoundTime);
    } else {
        CItemManager::AddGold(gold);
        CSoundManager::Instance().Create(enumSound::getGold, at, kSoundTime);
    }
    Owner().SetActive(false);
    CDamageNumberManager::Instance().Create(gold, at, CDamageNumberManager::kCollected);
}

}  // namespace gs
