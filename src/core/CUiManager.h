#pragma once
// The screen switcher: holds one live screen under its "Camera" child and the loading overlay.
#include "core/UiMode.h"
#include "engine/resources/PrefabRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class CUiManager : public Component {
  public:
    static CUiManager* instance;

    // Screen templates, one per UiMode, and the loading overlay.
    PrefabRef introUI, titleUI, minimapUI, gameUI, LobbyUI, LoadingUI;
    // The live screen and loading overlay (none at first).
    ObjectRef UiObject;
    ObjectRef loadingObject;
    UiMode mode = UM_TITLE;
    // The shared tool-tip panel and its two labels; hidden when the manager starts.
    ObjectRef toolTip, title, description;

    void SetUI(UiMode newMode);
    UiMode GetUI() const { return mode; }
    void SetLoadingUI();

    void Fields(FieldVisitor& fields) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    const PrefabRef& TemplateFor(UiMode screen) const;
    // A new instance of the template under the "Camera" child at the origin, unscaled.
    GameObject& Place(const PrefabRef& screen);
};

}  // namespace gs
