#include "registry/GameScene.h"

#include "core/CLobbyModes.h"
#include "core/CModeControl.h"
#include "core/CUiManager.h"
#include "core/CdkeyReward.h"
#include "core/EconomyComponents.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiComponents.h"
#include "engine/util/Settings.h"
#include "online/OnlineComponents.h"
#include "ui/panels/PanelViews.h"

namespace gs {

void RegisterCoreComponents() {
    ComponentRegistry::Register<CModeControl>("CModeControl");
    ComponentRegistry::Register<CUiManager>("CUiManager");
    ComponentRegistry::Register<CTitleMode>("CTitleMode");
    ComponentRegistry::Register<CMinimapMode>("CMinimapMode");
    ComponentRegistry::Register<CInfinityTowerMode>("CInfinityTowerMode");
    RegisterEconomyComponents();
    RegisterUiComponents();
    RegisterGiftComponents();
    RegisterPanelViews();
    online::RegisterOnlineComponents();
}

void BuildGameScene(World& world) {
    RegisterCoreComponents();
    world.Timers().SetMaxRunsPerFrame(static_cast<int>(Settings::Int("sim.max_catch_up_runs")));
    world.Time().SetMaximumDeltaTime(Settings::Float("sim.max_frame_time"));
    // The UI root first: the modes ask its manager for their screens during start-up.
    Resources::Load("Prefabs/Scene/MainCamera")->Instantiate(world).SetName("Main Camera");
    Resources::Load("Prefabs/Scene/UIRoot")->Instantiate(world).SetName("UI Root");
    Resources::Load("Prefabs/Scene/BoostManager")->Instantiate(world).SetName("BoostManager");
    Resources::Load("Prefabs/Scene/OffLineReward")->Instantiate(world).SetName("OffLineReward");
    Resources::Load("Prefabs/Scene/CdkeyReward")->Instantiate(world).SetName("CdkeyReward");
    PlacePanelViews(world);
    // The battle's services before the modes: the battle mode finds them when it is made.
    Resources::Load("Prefabs/Scene/BattleServices")->Instantiate(world).SetName("BattleServices");
    Resources::Load("Prefabs/Scene/ModeControl")->Instantiate(world).SetName("ModeControl");
    // Made by the start screen in the window; made here when the game scene comes first.
    online::PlaceOnlineServices(world);
}

}  // namespace gs
