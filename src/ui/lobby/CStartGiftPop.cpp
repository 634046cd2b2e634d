/*
 * Grants the starting gems on creation and then only presents them. Awake does the granting and
 * saving, while OK plays the window's tween backward and schedules ClosePop, which removes the
 * pop.
 */
#include "ui/lobby/CStartGiftPop.h"

#include <string>

#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITweens.h"
#include "ui/lobby/ScreenHandlers.h"

namespace gs {
namespace {

const ScreenHandler<CStartGiftPop> kHandlers[] = {{"OnOkBtn", &CStartGiftPop::OnOkBtn}};

}  // namespace

void CStartGiftPop::Fields(FieldVisitor& fields) {
    fields("bg", bg)("popWnd", popWnd)("txt", txt)("gemQntyTxt", gemQntyTxt)("okBtnTxt", okBtnTxt);
}

bool CStartGiftPop::OnMessage(MessageId id, const MessageArg& arg) {
    return RunScreenHandler(*this, id, kHandlers) || Component::OnMessage(id, arg);
}

void CStartGiftPop::Awake() {
    CCommon::curGem += kGiftGems;
    SetGemQntyTxt(kGiftGems);
    // Cleared between the grant and the save, so one save holds both the gems and the end of the
    // first run.
    CCommon::isFirstRun = false;
    CCommon::Save();
    if (UILabel* label = txt.Get()) label->SetText(CDataBase::GetText("uikingsreward"));
    if (UILabel* label = okBtnTxt.Get()) label->SetText(CDataBase::GetText("uibtnok"));
    if (UITweenPosition* tween = popWnd.Get()) tween->PlayForward();
    // The back key takes the same path as OK.
    if (UIRoot* root = UIRoot::Above(Owner()))
        root->Events().PushBackHandler(*this, [this] { OnOkBtn(); });
}

void CStartGiftPop::SetGemQntyTxt(int num) {
    if (UILabel* label = gemQntyTxt.Get()) label->SetText("X " + std::to_string(num));
}

void CStartGiftPop::OnOkBtn() {
    if (UITweenPosition* tween = popWnd.Get()) tween->PlayReverse();
    // The delay leaves the reverse tween time to be seen, and unscaled time keeps the close
    // independent of the game's time scale.
    Invoke(NameId("ClosePop"), kCloseDelay, &CStartGiftPop::ClosePop,
           TaskOptions{TimeBase::Unscaled});
}

void CStartGiftPop::ClosePop() {
    if (GameObject* backdrop = bg.Get()) backdrop->SetActive(false);
    GetWorld().Destroy(Owner());
}

}  // namespace gs
