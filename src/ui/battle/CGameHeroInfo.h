#pragma once
// One hero row of the hero tab: icon (its tooltip tells the hero's story), name on a plate in
// the hero's colour, level, damage, life, speed and medals; while owned the selection toggle and,
// while the hero is down, the revive count-down and button; while not owned the gem price and
// unlock button, or which boss tower gives the hero. Below it five skill rows (CGameHeroSkill),
// shown while the row's skill list is open.
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/PrefabRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class CGameHeroSkill;
struct CHeroData;
struct CPlayerHero;
class UIButton;
class UIGauge;
class UILabel;
class UISprite;
class UIToggle;

class CGameHeroInfo : public Component {
  public:
    static constexpr double kRefreshPeriod = 0.1;
    static constexpr int kSkillRows = 5;
    static constexpr float kSkillRowTop = -45;
    static constexpr float kSkillRowStep = -85;

    ComponentRef<UISprite> icon;  // carries a CToolTip
    ComponentRef<UILabel> nameTxt, lvTxt, dmgTxt, lifeTxt, MovSpdTxt, reviveTxt, unlockPrice,
        medalLabel;
    ComponentRef<UISprite> nameBg;
    ObjectRef activePanel, inActivePanel;  // the not-owned view has a child button "Button"
    ComponentRef<UIGauge> reviveGauge;
    ComponentRef<UIToggle> toggleBtn;  // its object also carries the select button
    ComponentRef<UIButton> reviveBtn;
    ObjectRef unlockBtn;        // child label "UnlockTxt"
    ObjectRef unlockCondition;  // child label "Label"
    ObjectRef tweenObect;       // parent of the skill rows
    std::vector<ComponentRef<CGameHeroSkill>> skillListItem;
    PrefabRef skillListItemRes;
    std::string skillIconSpr = "skill_icon";  // the skill icon sheet
    ObjectRef mark;                           // on while the skill list is open
    ObjectRef newSpr;                         // shown while a skill of this hero can be bought
    int heroIndex = 0;
    int medal = 0;
    bool availableFlag = false;

    // Stores the index and shows how the hero is unlocked.
    void SetHeroIndex(int index);
    void SetActiveHeroInfo(const std::string& sprite, std::string_view name,
                           std::string_view heroInfo);
    void SetHeroColor(Color color);
    void AddSkill(int skill);
    // The five skill rows (AddSkill 0-4), once. The HUD makes them with the row at its set-up, so
    // opening the tab the first time costs no more than any later opening.
    void MakeSkillRows();
    void UpdateUI();
    void SetMedalQnty(int count);
    void SetReviveGauge(float time, float timeMax);
    void SetToggleValue(bool on);
    // Opens or closes the skill list.
    void ToggleSkillList();

    void OnSelectHeroBtn();
    void OnUnlockHeroBtn();
    void OnReviveBtn();

    CPlayerHero& Hero() const;
    const CHeroData& Data() const;

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    void Unlockhero();
    void ShowNotOwned();
    void ShowOwned(const CPlayerHero& hero);
    void ShowStats(const CPlayerHero& hero);
    void UpdateSkills(const CPlayerHero& hero);
    void ShowSkillList(bool open);
    // The select button on the toggle's object, and the unlock button of the not-owned view.
    UIButton* SelectButton() const;
    UIButton* UnlockButton() const;
    bool BossTowerReward() const;
};

}  // namespace gs
