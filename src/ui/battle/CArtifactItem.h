#pragma once
// One row of the artifact tab: the artifact's icon (with its tooltip), name, level out of its
// maximum and the gem price of the next level. A row not owned shows its "not found" view, a
// boss-only artifact names the boss tower that gives it; a row at its maximum hides its button
// and is tinted. The level-up button pays gems and raises the owned artifact by one level.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

struct CArtifactData;
class UILabel;
class UISprite;

class CArtifactItem : public Component {
  public:
    ComponentRef<UILabel> name, lv, upPrice, inActiveMsg;
    ComponentRef<UISprite> icon;  // the row's "iconBg/icon", carrying the tooltip
    ObjectRef activePanel, inActivePanel;
    ObjectRef upBtn;  // with a child "Label"

    int artifactIndex = 0;  // position in the artifact table
    std::string curName, curInfo;
    int curGrade = 0, maxGrade = 0;
    int upgradePrice = 0;  // gems

    // The value fields above, once for the layout and the console.
    template <class Self, class Visit>
    static void VisitFields(Self& r, Visit&& visit) {
        visit("artifactIndex", r.artifactIndex);
        visit("curName", r.curName);
        visit("curInfo", r.curInfo);
        visit("curGrade", r.curGrade);
        visit("maxGrade", r.maxGrade);
        visit("upgradePrice", r.upgradePrice);
    }

    // Gems that raise an artifact at `level` by one: 5 up to level 1, then 15 x level - 10.
    static int LevelUpPrice(int level);

    void SetArtifactData(std::string_view iconSprite, std::string_view artifactName,
                         std::string_view info, int grade, int gradeMax, int index);
    void UpdateArtifactData(std::string_view artifactName, int grade, int gradeMax);
    void SetName(std::string_view artifactName);
    void SetGrade(int grade, int gradeMax);
    void SetPrice(int price);
    void SetInActiveMsg(std::string_view text);
    void SetEnableUpBtn(bool enabled);
    int GetArtifactMaxLevel() const { return maxGrade; }
    // The level-up button.
    void OnUpBtn();

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Update() override;

  private:
    const CArtifactData* Data() const;
    void ShowBossTowerSource();
    void SetTooltip();
};

}  // namespace gs
