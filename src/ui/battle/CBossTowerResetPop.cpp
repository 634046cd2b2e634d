/*
 * Sells the end of one tower's cool-down. SetPrice opens the pop-up and fixes the tower and price,
 * OnOkBtn takes the gems and clears the shared tick, and every way out passes through OnCancelBtn.
 * Closing and destroying are separate steps: the UIPopup closes first, and its onClosed event then
 * calls ClosePop.
 */
#include "ui/battle/CBossTowerResetPop.h"

#include <cmath>

#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopup.h"
#include "engine/ui/UIRoot.h"
#include "ui/battle/CBossTowerListItem.h"
#include "ui/battle/HudText.h"
#include "ui/battle/HudWidgets.h"
#include "ui/lobby/LobbyServices.h"

namespace gs {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr int kPopBannerMode = 1;

const hud::MessageHandler<CBossTowerResetPop> kHandlers[] = {
    {"OnOkBtn", &CBossTowerResetPop::OnOkBtn},
    {"OnCancelBtn", &CBossTowerResetPop::OnCancelBtn},
};

}  // namespace

// 599 seconds cost 1 gem, 600 cost 2 and 1500 cost 3. The negated test also sends NaN to the price
// of 1, and the cap at 1e9 keeps the conversion within int.
int CBossTowerResetPop::ResetPrice(float seconds) {
    if (!(seconds > 0)) return 1;
    return static_cast<int>(std::fmin(std::trunc(seconds / kSecondsPerGem), 1e9f)) + 1;
}

void CBossTowerResetPop::Fields(FieldVisitor& fields) {
    fields("wnd", wnd)("txt", txt)("timeTxt", timeTxt)("gemTxt", gemTxt);
    fields("okBtnTxt", okBtnTxt)("cancelBtnTxt", cancelBtnTxt);
    fields("isPopActive", isPopActive)("price", price)("towerIdx", towerIdx);
}

bool CBossTowerResetPop::OnMessage(MessageId id, const MessageArg& arg) {
    return hud::RunHandler(kHandlers, *this, id) || Component::OnMessage(id, arg);
}

// The back key cancels the pop-up while it is open; once closing it passes the key on.
void CBossTowerResetPop::Awake() {
    LobbyServices::SetBannerMode(kPopBannerMode);
    if (UIRoot* root = UIRoot::Above(Owner()))
        backHandler_ = root->Events().PushBackHandler(*this, [this] { OnCancelBtn(); });
    // Destruction waits for onClosed, so the object survives until the pop-up has closed.
    if (UIPopup* popup = Popup()) popup->onClosed.Add([this] { ClosePop(); });
}

void CBossTowerResetPop::OnDestroy() { LobbyServices::SetBannerMode(0); }

UIPopup* CBossTowerResetPop::Popup() const { return Owner().GetComponent<UIPopup>(); }

void CBossTowerResetPop::SetPrice(int t, float time) {
    isPopActive = true;
    towerIdx = t;
    if (UIPopup* popup = Popup()) popup->Open();
    hud::SetText(timeTxt, CDataBase::GetText("uipoptowerresetleftime") + HoursClockText(time));
    // The price stays as shown while the clock runs on; OnOkBtn charges this value.
    price = ResetPrice(time);
    hud::SetText(gemTxt, CCommon::NumberToString(Decimal(price)));
    hud::SetColor(gemTxt, CCommon::curGem < price ? kRed : kWhite);
    hud::SetText(txt, CDataBase::GetText("uipoptowerresettitle"));
    hud::SetText(cancelBtnTxt, CDataBase::GetText("uibtncancel"));
    hud::SetText(okBtnTxt, CDataBase::GetText("uibtnok"));
}

// A cool-down that ran out while the pop-up was open costs nothing.
void CBossTowerResetPop::OnOkBtn() {
    // OnCancelBtn clears isPopActive, so a second press while the pop-up closes cannot charge
    // again.
    if (!isPopActive) return;
    if (CCommon::CanUseByTicks(CBossTowerListItem::CoolTick(towerIdx))) {
        OnCancelBtn();
        return;
    }
    // With too few gems the pop-up stays open and nothing changes.
    if (CCommon::curGem < price) return;
    CCommon::curGem -= price;
    // Zero is what the row's LeftTime reads as ready.
    CBossTowerListItem::CoolTick(towerIdx) = 0;
    CCommon::Save();
    OnCancelBtn();
}

void CBossTowerResetPop::OnCancelBtn() {
    isPopActive = false;
    // The handler goes at once, not at destruction, so the back key is free during closing.
    if (UIRoot* root = UIRoot::Above(Owner())) root->Events().RemoveBackHandler(backHandler_);
    if (UIPopup* popup = Popup()) {
        popup->Close();
    } else {
        ClosePop();
    }
}

void CBossTowerResetPop::ClosePop() { GetWorld().Destroy(Owner()); }

}  // namespace gs
