// The battle mode's floors: how a floor is built and the level and gold formulas.
#include <string>

#include "battle/CBehaviour.h"
#include "battle/CGameMode.h"
#include "core/CCommon.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Random.h"

namespace gs {
namespace {

// A floor's background and overlays are centred this far above the floor's base.
constexpr float kFloorBaseY = -4.5f;
constexpr float kFloorCentreOffset = 0.85f;
constexpr float kBackgroundZ = 1;
constexpr float kOverlayZ = -8;
constexpr float kTrapZ = -7;
constexpr float kTrapSideX = 1;
constexpr float kNumberZ = 0.9f;
constexpr float kNumberY = 0.26f;
constexpr float kNumberX = -2.13f;
constexpr float kNumberShiftPerDigit = 0.05f;
constexpr float kDigitAdvance = 0.1f;

float FloorCentreY(int floor) {
    return static_cast<float>(floor - 1) * CCommon::floorHeight + kFloorBaseY + kFloorCentreOffset;
}

}  // namespace

Decimal CGameMode::GetMonsterLevelByFloor(int floor) const {
    const CTowerData& tower = *CCommon::curTowerData;
    return Decimal::SaturatingAdd(tower.startLevel,
                                  Decimal::SaturatingMul(tower.levelInc, Decimal(floor - 1)));
}

Decimal CGameMode::GetCoinDropByLevel(const Decimal& level) {
    return Decimal::SaturatingAdd(Decimal::SaturatingMul(Decimal(11), level), Decimal(16));
}

void CGameMode::AddNewFloor(int curFloor) {
    const CTowerData& tower = *CCommon::curTowerData;
    if (curFloor > tower.maxFloor) return;
    const float y = FloorCentreY(curFloor);
    GameObject& background = PlaceFloorBackground(curFloor, y);
    World& world = GetWorld();
    GameObject& sealOverlay = bgSealRes->Instantiate(world, Vec3{0, y, kOverlayZ});
    GameObject& lockOverlay = bgLockRes->Instantiate(world, Vec3{0, y, kOverlayZ});
    PlaceTraps(background, curFloor, y);
    CFloor floor(*this, background, lockOverlay, sealOverlay);
    floor.Init(curFloor, false, curFloor <= SealedFloor());
    floorList.push_back(std::move(floor));
}

// The boss floor of an ordinary tower has its own background and no number; every other floor a
// random variant with its number written on it.
GameObject& CGameMode::PlaceFloorBackground(int curFloor, float y) {
    const CTowerData& tower = *CCommon::curTowerData;
    const Vec3 at{0, y, kBackgroundZ};
    if (curFloor == tower.maxFloor && tower.maxFloor != kInfinityTowerFloors) {
        return Resources::Load("Prefabs/BG/" + tower.bossFloorPrefabName)
            ->Instantiate(GetWorld(), at);
    }
    const auto variant =
        static_cast<size_t>(Random::Looks().Range(0, static_cast<int>(floorBGObj.size())));
    GameObject& background = floorBGObj[variant]->Instantiate(GetWorld(), at);
    WriteFloorNumber(background, curFloor, y);
    return background;
}

void CGameMode::WriteFloorNumber(GameObject& background, int curFloor, float y) {
    const std::string digits = std::to_string(curFloor);
    const float n = static_cast<float>(digits.size());
    for (size_t k = 0; k < digits.size(); ++k) {
        const auto digit = static_cast<size_t>(digits[k] - '0');
        const Vec3 at{kNumberX - kNumberShiftPerDigit * n + kDigitAdvance * static_cast<float>(k),
                      y + kNumberY, kNumberZ};
        bgFloorNumberRes[digit]->Instantiate(GetWorld(), at, 0, &background);
    }
}

// Two traps on every tenth floor, one on the other fifth floors; none on the top floor.
void CGameMode::PlaceTraps(GameObject& background, int curFloor, float y) {
    if (curFloor == CCommon::curTowerData->maxFloor || curFloor % 5 != 0) return;
    const Decimal level = GetMonsterLevelByFloor(curFloor);
    auto place = [&](float x) {
        GameObject& trap = trapObj->Instantiate(GetWorld(), Vec3{x, y, kTrapZ}, 0, &background);
        trap.SendMessage(kSetLevel, level);
    };
    if (curFloor % 10 == 0) {
        place(kTrapSideX);
        place(-kTrapSideX);
    } else {
        place(0);
    }
}

}  // namespace gs
