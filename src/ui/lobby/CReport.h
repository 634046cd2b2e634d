#pragma once
// The scripted scene after a report to the king (the reborn has already happened): the heroes
// walk into the palace, the hero and then the king speak in typed-out bubbles, the screen fades
// to black and, at 12 s, the king's reward pop lists the medals each hero and soldier type won.
// OK destroys the scene and the tower map underneath is live again.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class CGetMedalListItem;
class UILabel;
class UISprite;
class UITypewriter;

class CReport : public Component {
  public:
    static constexpr int kHeroRows = 8;
    static constexpr int kSoldierRows = 15;
    static constexpr double kStepPeriod = 0.01666;  // the walk and the fade
    static constexpr float kWalkStep = 20;          // design pixels to the left per step
    static constexpr float kFadeStep = 0.02f;       // alpha per step
    static constexpr float kKoreanTypingRate = 20;  // characters per second
    static constexpr float kOtherTypingRate = 40;

    int sayCnt = 0;
    ComponentRef<UISprite> sayBg;
    ComponentRef<UITypewriter> sayTxt;
    std::vector<std::string> text;  // the hero's line, the king's line
    ObjectRef heroGroup;
    ComponentRef<UISprite> fadeSpr;
    ObjectRef pop, palace;
    std::vector<ComponentRef<CGetMedalListItem>> heroList, soldierList;
    std::vector<int> heroMedalNum = std::vector<int>(kHeroRows, 0);
    std::vector<int> soldierMedalNum = std::vector<int>(kSoldierRows, 0);
    ComponentRef<UILabel> rewardInfoTxt, okBtnTxt, rewardPopTitleTxt, popTabHeroTxt,
        popTabSoldierTxt;

    void SetMedalNum();
    void OnOkBtn();
    void UpdateAppearHero();
    void IncreaseSayCnt();
    void SetSay();
    void ClearSay();
    void Fadeout();
    void CloseReport();

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Awake() override;

  private:
    void SetTexts();
    void Schedule();
};

}  // namespace gs
