#pragma once
// The real game scene in battle with a hand on the screen: taps and drags go through the UI's
// event routing exactly as the window delivers them (design screen points, pointer 0), world
// points are turned into screen points through the main camera, and the hero hooks hold the tick
// clock and count the HUD's hero notices.
#include <algorithm>
#include <string>
#include <string_view>

#include "battle/BattleSceneTest.h"
#include "battle/CUnitHero.h"
#include "battle/HeroTestHooks.h"
#include "battle/MainCamera.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/util/Log.h"

namespace gs::test {

class HeroBattleScene : public BattleSceneTest {
  protected:
    static constexpr float kAboveLine =
        0.6f;  // a tap this far above a floor's line hits its background

    UIEventSystem& Events() { return UIRoot::Find(GetWorld())->Events(); }
    GameObject& MainCameraObject() { return *GetWorld().FindWithTag(MainCamera::kTag); }
    float CameraY() { return MainCameraObject().Position().y; }

    PointF ScreenOf(Vec3 world) {
        const Vec2 screen = MainCameraObject().RequireComponent<Camera>().WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    static Vec3 FloorPoint(int floor, float x) {
        return {x, CUnitPlayer::FloorLineY(floor) + kAboveLine, 0};
    }

    // A press and release on the world point, and the frame that handles them.
    void Tap(Vec3 world) {
        const PointF at = ScreenOf(world);
        Events().PointerDown(0, at);
        Events().PointerUp(0, at);
        Step(1);
    }

    // Makes hero `index` owned at `level` (stats derived).
    static CPlayerHero& OwnHero(size_t index, int level = 1) {
        CPlayerHero& record = CCommon::hero.at(index);
        record.unitData.level = level;
        record.Setting();
        return record;
    }
    // Opens floors up to `floor`, one a frame, as climbing soldiers would.
    void OpenFloorsTo(int floor) {
        for (int f = CGameMode::ReachedFloor() + 1; f <= floor; ++f) {
            CGameMode::ReachedFloor() = f;
            Step(1);
        }
    }
    static CUnitHero* Hero() { return CUnitHero::InBattle(); }
    static void KillHero() {
        CDamageData lethal;
        lethal.level = 1;
        lethal.damage = Decimal::SaturatingMul(Hero()->maxHP, Decimal(1000));
        Hero()->SetDamage(lethal);
    }
    static bool Logged(std::string_view prefix) {
        const std::vector<std::string> lines = Log::All();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.starts_with(prefix); });
    }

    HeroTestHooks hooks;
};

}  // namespace gs::test
