#pragma once
// The title screen: drifting clouds, the logo of the player's language, "touch to start" (which
// opens the tower map), the quit pop on the back key, and the one-time starting gift on the
// first run (or, when the stored progress could not be read, the pop that asks what to do).
#include <string>
#include <vector>

#include "engine/resources/PrefabRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class UILabel;
class UIPopup;
class UISprite;

class CTitleUI : public Component {
  public:
    // Back clouds drift left at 2 units a second and start over at the right once past the
    // left edge; front clouds drift right at 4 and start over at the left.
    static constexpr float kBackCloudSpeed = 2;
    static constexpr float kBackCloudLeftEdge = -1330;
    static constexpr float kFrontCloudSpeed = 4;
    static constexpr float kFrontCloudRightEdge = 1280;

    std::vector<ObjectRef> backCloud, cloud;
    // Where each cloud started (its y is kept) and its current x.
    std::vector<Vec3> backCloudPos, cloudPos;
    std::vector<float> bcXPos, cXPos;
    ComponentRef<UISprite> logo;
    ComponentRef<UILabel> startBtnTxt, quitPopTxt, cancelTxt, quitTxt;
    PrefabRef startGiftPop;           // made under "UI Root/Camera" on the first run
    PrefabRef progressUnreadablePop;  // made instead when the stored progress could not be read
    ComponentRef<UIPopup> quitPop;
    bool isActiveQuitPop = false;

    void OnTouchScreen();
    void OpenQuitPop();
    void ClosePop();
    void QuitGame();
    void SetLanguage();
    void SetLogo();
    void ActiveStartGiftPop();
    // The unreadable-progress pop when the progress waits for a choice, else the starting gift.
    void ActiveStartPop();

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    // A pop made from `pop` under "UI Root/Camera", centred.
    GameObject& MakePop(const PrefabRef& pop);
    void OnBackKey();
    void DriftClouds(float seconds);
};

}  // namespace gs
