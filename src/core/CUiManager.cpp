/*
 * Swaps whole screens: SetUI destroys the live screen and any loading overlay, then builds the new
 * screen from its template under the camera. References to both are kept so that the next swap can
 * find and remove them.
 */
#include "core/CUiManager.h"

#include <stdexcept>

#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gs {

CUiManager* CUiManager::instance = nullptr;

void CUiManager::Fields(FieldVisitor& fields) {
    fields("introUI", introUI)("titleUI", titleUI)("minimapUI", minimapUI)("gameUI", gameUI)(
        "LobbyUI", LobbyUI)("LoadingUI", LoadingUI)("toolTip", toolTip)("title", title)(
        "description", description);
}

void CUiManager::Awake() { instance = this; }

void CUiManager::Start() {
    if (GameObject* panel = toolTip.Get()) panel->SetActive(false);
}

void CUiManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CUiManager::SetUI(UiMode newMode) {
    if (GameObject* screen = UiObject.Get()) GetWorld().Destroy(*screen);
    if (GameObject* overlay = loadingObject.Get()) GetWorld().Destroy(*overlay);
    loadingObject = ObjectRef();
    UiObject = ObjectRef(&Place(TemplateFor(newMode)));
    mode = newMode;
}

// The overlay is added beside the live screen and stays until the next SetUI removes it.
void CUiManager::SetLoadingUI() { loadingObject = ObjectRef(&Place(LoadingUI)); }

const PrefabRef& CUiManager::TemplateFor(UiMode screen) const {
    switch (screen) {
        case UM_TITLE:
            return titleUI;
        case UM_MINIMAP:
            return minimapUI;
        case UM_GAME:
            return gameUI;
        case UM_LOBBY:
            return LobbyUI;
        case UM_INTRO:
            return introUI;
    }
    // Reached only by a value outside the five cases, such as a number cast to UiMode.
    throw std::invalid_argument("unknown screen " + std::to_string(static_cast<int>(screen)));
}

GameObject& CUiManager::Place(const PrefabRef& screen) {
    if (!screen) throw std::logic_error("CUiManager: a screen template is not set");
    // Without a "Camera" child the screen is placed under the manager's own object.
    GameObject* camera = Owner().FindChild("Camera");
    GameObject& placed = screen->Instantiate(GetWorld(), camera != nullptr ? camera : &Owner());
    // Position and scale are set after placing, so the template's own values for them do not
    // count.
    placed.SetLocalPosition({0, 0, 0});
    placed.SetLocalScale({1, 1});
    return placed;
}

}  // namespace gs
