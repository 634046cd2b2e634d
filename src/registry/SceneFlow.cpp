#include "registry/SceneFlow.h"

#include <stdexcept>

#include "core/CModeControl.h"
#include "data/CDataBase.h"
#include "engine/net/MainThreadQueue.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "online/OnlineComponents.h"
#include "online/SceneLoad.h"
#include "registry/GameScene.h"

namespace gs {
namespace {

// A scene before the game scene: the text table in the player's language, the online services,
// a UI root and the scene's screen under its camera.
void BuildScreenScene(World& world, const char* layout) {
    RegisterCoreComponents();
    online::RegisterOnlineComponents();
    CDataBase::Init();
    CModeControl::SettleLanguage();
    online::PlaceOnlineServices(world);
    Resources::Load("Prefabs/Scene/MainCamera")->Instantiate(world).SetName("Main Camera");
    GameObject& root = Resources::Load("Prefabs/Scene/ScreenUIRoot")->Instantiate(world);
    root.SetName("UI Root");
    Resources::Load(layout)->Instantiate(world, root.FindChild("Camera"));
}

void RemoveSceneObjects(World& world) {
    for (GameObject* root : world.Roots()) {
        if (!online::IsOnlineService(root->Name())) world.Destroy(*root);
    }
}

}  // namespace

void BuildScene(World& world, const std::string& scene) {
    if (scene == "permission") {
        BuildScreenScene(world, "ui/Online/PermissionScene");
    } else if (scene == "load") {
        BuildScreenScene(world, "ui/Online/StartScreen");
    } else if (scene == "game") {
        BuildGameScene(world);
    } else {
        throw std::invalid_argument("no scene named " + scene);
    }
}

void InstallSceneLoader(World& world) {
    online::SceneLoad::loader = [&world](const std::string& scene) {
        // Removed at the end of the next frame; the new scene is built after that frame.
        MainThreadQueue::Main().Post([&world, scene] {
            RemoveSceneObjects(world);
            MainThreadQueue::Main().Post([&world, scene] { BuildScene(world, scene); });
        });
    };
}

void UninstallSceneLoader() { online::SceneLoad::loader = nullptr; }

}  // namespace gs
