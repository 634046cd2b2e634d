/*
 * Builds the current tower's sky and clouds under its own object and then moves that object with
 * the camera. Start derives moveScale from the tower's height, and Update applies it through SkyY.
 */
#include "ui/lobby/CSkyManager.h"

#include <optional>

#include "battle/MainCamera.h"
#include "core/CCommon.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gs {
namespace {

constexpr const char* kBackgrounds = "Prefabs/BG/";

}  // namespace

void CSkyManager::Fields(FieldVisitor& fields) { fields("moveScale", moveScale); }

void CSkyManager::Start() {
    const std::optional<CTowerData>& tower = CCommon::curTowerData;
    if (!tower) return;
    Resources::Load(kBackgrounds + tower->skyPrefabName)->Instantiate(GetWorld(), &Owner());
    // For 100 floors of height 3 this is 3 / 300 = 0.01, so a camera at y = 300 puts the sky at
    // 297.
    moveScale = kSkyTravel / (static_cast<float>(tower->maxFloor) * CCommon::floorHeight);
    MakeClouds(kBackgrounds + tower->cloudPrefabFolderName);
}

void CSkyManager::MakeClouds(const std::string& folder) {
    for (const PrefabRef& cloud : Resources::LoadAll(folder)) {
        for (int copy = 0; copy < kCloudCopies; ++copy) {
            GameObject& made = cloud->Instantiate(GetWorld(), &Owner());
            // Every copy starts at the same point; nothing here spreads them out.
            made.SetLocalPosition({0, 0, 0});
        }
    }
}

void CSkyManager::Update() {
    const std::optional<Vec3> camera = MainCamera::Position();
    if (!camera) return;
    const Vec3 here = Owner().LocalPosition();
    Owner().SetLocalPosition({here.x, SkyY(camera->y), kDepth});
}

}  // namespace gs
