/*
 * Plays a timed scene and then shows the medals won. Awake puts everything in its starting state
 * and schedules the whole script at once, so the steps depend on their times and not on each
 * other's completion. The speech steps share sayCnt, which selects both the bubble and the line.
 * The creator fills the medal counts and then calls SetMedalNum, which may happen long before the
 * reward pop becomes visible.
 */
#include "ui/lobby/CReport.h"

#include <algorithm>

#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITypewriter.h"
#include "ui/lobby/CGetMedalListItem.h"
#include "ui/lobby/ScreenHandlers.h"

namespace gs {
namespace {

const ScreenHandler<CReport> kHandlers[] = {{"OnOkBtn", &CReport::OnOkBtn}};

// The script, in seconds after the scene is made.
constexpr double kWalkFrom = 1.0;
constexpr double kHeroSays = 3.0;
// Each speech has to end before the next begins: the hero's bubble is up for 2.5 s, then comes a 1
// s gap, and the king's is up for 4 s.
constexpr double kHeroStops = 5.5;
constexpr double kKingSays = 6.5;
constexpr double kKingStops = 10.5;
// At 0.02 alpha every 0.01666 s the fade needs 50 steps, about 0.8 s, so the screen is black
// shortly before the reward pop at 12 s.
constexpr double kFadeFrom = 11.0;
constexpr double kRewardPop = 12.0;

// Row i shows medals[i]. The shorter list sets the limit, so surplus rows keep their text and
// surplus counts are not shown.
void Fill(std::vector<ComponentRef<CGetMedalListItem>>& rows, const std::vector<int>& medals) {
    const size_t count = std::min(rows.size(), medals.size());
    for (size_t i = 0; i < count; ++i) {
        if (CGetMedalListItem* row = rows[i].Get()) row->SetMedalQnty(medals[i]);
    }
}

}  // namespace

void CReport::Fields(FieldVisitor& fields) {
    fields("sayBg", sayBg)("sayTxt", sayTxt)("heroGroup", heroGroup)("fadeSpr", fadeSpr);
    fields("pop", pop)("palace", palace)("heroList", heroList)("soldierList", soldierList);
    fields("rewardInfoTxt", rewardInfoTxt)("okBtnTxt", okBtnTxt);
    fields("rewardPopTitleTxt", rewardPopTitleTxt)("popTabHeroTxt", popTabHeroTxt);
    fields("popTabSoldierTxt", popTabSoldierTxt);
}

bool CReport::OnMessage(MessageId id, const MessageArg& arg) {
    return RunScreenHandler(*this, id, kHandlers) || Component::OnMessage(id, arg);
}

void CReport::Awake() {
    if (GameObject* reward = pop.Get()) reward->SetActive(false);
    // Fadeout only ever raises alpha, so the fade has to start fully transparent.
    if (UISprite* fade = fadeSpr.Get()) fade->color = {0, 0, 0, 0};
    SetTexts();
    // The rate is set before any speech plays; Korean text is typed at half the speed of the other
    // languages.
    if (UITypewriter* typing = sayTxt.Get())
        typing->charsPerSecond =
            CCommon::language == enumLanguage::korean ? kKoreanTypingRate : kOtherTypingRate;
    sayCnt = 0;
    ClearSay();
    Schedule();
}

void CReport::SetTexts() {
    const std::pair<const ComponentRef<UILabel>*, const char*> labels[] = {
        {&rewardInfoTxt, "reportkingpoprewardguide"}, {&okBtnTxt, "uibtnok"},
        {&rewardPopTitleTxt, "uikingsreward"},        {&popTabHeroTxt, "uiingamemenuhero"},
        {&popTabSoldierTxt, "uiingamemenusoldier"},
    };
    for (const auto& [label, id] : labels) {
        if (UILabel* widget = label->Get()) widget->SetText(CDataBase::GetText(id));
    }
    // The order matters: SetSay reads entry sayCnt - 1, so the hero's line comes first.
    text = {CDataBase::GetText("reporttoking"), CDataBase::GetText("reportkingsay")};
}

void CReport::Schedule() {
    // The repeating steps are not cancelled here; the walk and the fade clamp their values
    // instead, so further calls change nothing once the end is reached.
    InvokeRepeating(NameId("UpdateAppearHero"), kWalkFrom, kStepPeriod, &CReport::UpdateAppearHero);
    Invoke(NameId("IncreaseSayCnt"), kHeroSays, &CReport::IncreaseSayCnt);
    Invoke(NameId("ClearSay"), kHeroStops, &CReport::ClearSay);
    Invoke(NameId("IncreaseSayCnt"), kKingSays, &CReport::IncreaseSayCnt);
    Invoke(NameId("ClearSay"), kKingStops, &CReport::ClearSay);
    InvokeRepeating(NameId("Fadeout"), kFadeFrom, kStepPeriod, &CReport::Fadeout);
    Invoke(NameId("CloseReport"), kRewardPop, &CReport::CloseReport);
}

void CReport::UpdateAppearHero() {
    GameObject* group = heroGroup.Get();
    if (group == nullptr) return;
    Vec3 position = group->LocalPosition();
    // Walks left and stops exactly at 0: from x = 50 the steps give 30, 10 and 0. A group that
    // starts left of 0 is put at 0 on the first step.
    position.x = position.x > 0 ? std::max(0.0f, position.x - kWalkStep) : 0.0f;
    group->SetLocalPosition(position);
}

// The first speech is the hero's, the second the king's.
void CReport::IncreaseSayCnt() {
    // Counted up before use, so the first call gives 1 with the hero's bubble and text[0], the
    // second 2 with the king's bubble and text[1].
    ++sayCnt;
    if (UISprite* bubble = sayBg.Get()) {
        bubble->sprite = sayCnt == 1 ? "heroSay" : "kingSay";
        bubble->Owner().SetActive(true);
    }
    SetSay();
}

void CReport::SetSay() {
    UITypewriter* typing = sayTxt.Get();
    if (typing == nullptr || sayCnt < 1 || static_cast<size_t>(sayCnt) > text.size()) return;
    typing->Owner().SetActive(true);
    typing->Play(text[static_cast<size_t>(sayCnt) - 1]);
}

void CReport::ClearSay() {
    if (UISprite* bubble = sayBg.Get()) bubble->Owner().SetActive(false);
    if (UITypewriter* typing = sayTxt.Get()) {
        typing->Clear();
        typing->Owner().SetActive(false);
    }
}

void CReport::Fadeout() {
    if (UISprite* fade = fadeSpr.Get()) fade->color.a = std::min(1.0f, fade->color.a + kFadeStep);
}

void CReport::CloseReport() {
    // Runs under the black screen, so the change from palace to reward pop is not seen as a cut.
    if (GameObject* reward = pop.Get()) reward->SetActive(true);
    if (GameObject* scenery = palace.Get()) scenery->SetActive(false);
}

void CReport::SetMedalNum() {
    // Copies the counts as they stand now; medals counted after this call do not appear until it
    // is called again.
    Fill(heroList, heroMedalNum);
    Fill(soldierList, soldierMedalNum);
}

void CReport::OnOkBtn() { GetWorld().Destroy(Owner()); }

}  // namespace gs
