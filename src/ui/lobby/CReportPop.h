#pragma once
// The confirmation pop of the report to the king: what the reborn resets and the medals it earns,
// in total and by category (tower clears, sealed floors, hero levels, soldier levels). A report
// that earns nothing cannot be confirmed.
#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class UIButton;
class UILabel;

class CReportPop : public Component {
  public:
    static constexpr int kCategoryCount = 4;  // 0 tower, 1 seal, 2 hero, 3 soldier

    ComponentRef<UILabel> medalQntyTxt;
    int medalQnty = 0;
    std::array<int, kCategoryCount> categoryMedalQnty{};
    std::vector<ComponentRef<UILabel>> categoryMedalQntyTxt;
    ComponentRef<UIButton> okBtn;
    ComponentRef<UILabel> titleTxt, cautionTitleTxt, cautionTxt, resetListTitleTxt, resetListTxt,
        resetClearTxt, resetSealTxt, resetHeroLvTxt, resetSoldierLvTxt, rewardTitleTxt,
        rewardGuideTxt, btnOkTxt, btnCancelTxt;

    void SetRewardQnty(int _qnty);
    void SetCategoryMedalQnty(int _num, int _qnty);
    void SetText();
    void OnOkBtn();
    void OnCancelBtn();

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Update() override;
};

}  // namespace gs
