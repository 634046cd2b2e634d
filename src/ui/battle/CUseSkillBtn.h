#pragma once
// One active-skill button of the hero in battle, above the menu tabs: the skill's icon, a gauge
// that fills while the skill cools down and one that empties while it runs. Pressing a ready
// skill fires it; pressing a cooling one offers the cool-down reset pop-up instead.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

struct CPlayerHero;
class UIButton;
class UIGauge;
class UISprite;

class CUseSkillBtn : public Component {
  public:
    static constexpr double kRefreshPeriod = 0.1;
    static constexpr Color kCoolingTint{0.45f, 0.45f, 0.45f, 1};

    ComponentRef<UISprite> skillIcon;  // the child "Button/icon"
    ComponentRef<UIButton> btn;
    ComponentRef<UIGauge> coolTimeGauge, activeTimeGauge;
    bool isActiveTime = false;
    bool isCoolTime = false;
    int skillIndex = 1;  // skill slot 1-4

    void SetSkill(int index, const std::string& icon);
    void UpdateUI();
    void SetCoolTimeGauge();
    void SetActiveTimeGauge();
    void OnUseSkillBtn();

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Start() override;
};

}  // namespace gs
