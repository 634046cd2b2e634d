#pragma once
// One skill row of a hero row: the skill's icon (its tooltip tells what the skill does at the
// current level), name, level, the gold price of the next level and the upgrade button. Slot 0 is
// the hero's passive skill, slots 1-4 its active skills.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/ObjectRef.h"
#include "engine/util/Decimal.h"

namespace gs {

struct CPlayerHero;
struct CSkillData;
class UIButton;
class UILabel;
class UISprite;

enum SkillType : int { ST_PASSIVE = 0, ST_ACTIVE = 1 };

class CGameHeroSkill : public Component {
  public:
    static constexpr double kRefreshPeriod = 0.1;

    ComponentRef<UISprite> bg, icon;
    ComponentRef<UILabel> nameTxt, lvTxt, upgradePriceTxt;
    ComponentRef<UIButton> upgradeBtn;  // with a child "Label"
    int heroIndex = 0;
    int skillIndex = 0;  // slot 0-4
    const CSkillData* sd = nullptr;

    void SetSkillType(SkillType type);
    void SetSkillData(int hero, int skill, const std::string& iconSprite);
    void UpdateSkillData(const Decimal& lv, const Decimal& price);
    void UpdateUI();
    void SetBgColor(Color color);
    void OnUpgradeBtn();
    // The progress of this row's hero.
    CPlayerHero& Hero() const;

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    // Enough gold, below the skill's top level and the hero owned.
    bool CanUpgrade() const;
};

}  // namespace gs
