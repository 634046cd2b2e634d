/*
 * Builds the boss-tower rows once in Start and then only opens and closes around them. Opening and
 * closing go through the UIPopup on the same object when there is one.
 * CCommon::isActiveBossTowerPop is shared state that this code clears but does not set.
 */
#include "ui/battle/CBossTowerListPop.h"

#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopup.h"
#include "ui/battle/CBossTowerListItem.h"
#include "ui/battle/HudWidgets.h"

namespace gs {
namespace {

const hud::MessageHandler<CBossTowerListPop> kHandlers[] = {
    {"SetActivePop", &CBossTowerListPop::SetActivePop},
    {"OnCloseBtn", &CBossTowerListPop::OnCloseBtn},
};

}  // namespace

void CBossTowerListPop::Fields(FieldVisitor& fields) {
    fields("listItemGrid", listItemGrid)("popBg", popBg)("listTitleTxt", listTitleTxt);
    fields("listItemRes", listItemRes);
}

bool CBossTowerListPop::OnMessage(MessageId id, const MessageArg& arg) {
    return hud::RunHandler(kHandlers, *this, id) || Component::OnMessage(id, arg);
}

void CBossTowerListPop::Start() {
    const std::vector<CTowerData>& towers = CDataBase::tower();
    for (size_t t = 0; t < towers.size(); ++t) {
        // The row gets its position in the whole tower table, not its place in the list: limits 0,
        // 60, 0, 60 make rows for 1 and 3.
        if (towers[t].timeLimit > 0) AddListItem(static_cast<int>(t));
    }
    // One layout pass after the loop places all the new rows.
    if (UIGrid* grid = listItemGrid.Get()) grid->Reposition();
}

void CBossTowerListPop::AddListItem(int towerIdx) {
    if (auto* row = hud::MakeRow<CBossTowerListItem>(listItemRes, listItemGrid, towerIdx))
        row->SetTower(towerIdx);
}

UIPopup* CBossTowerListPop::Popup() const { return Owner().GetComponent<UIPopup>(); }

void CBossTowerListPop::SetActivePop() {
    hud::SetText(listTitleTxt, CDataBase::GetText("uipopbosstowerlist"));
    if (UIPopup* popup = Popup()) popup->Open();
}

void CBossTowerListPop::OnCloseBtn() {
    if (UIPopup* popup = Popup()) {
        popup->Close();
    } else {
        // Without a UIPopup the object is simply hidden.
        SetInActivePop();
    }
    CCommon::isActiveBossTowerPop = false;
}

void CBossTowerListPop::SetInActivePop() { Owner().SetActive(false); }

// A list that goes with its screen while open leaves no open flag behind.
void CBossTowerListPop::OnDestroy() {
    // A hidden list must leave the flag alone, as another list may be the open one.
    if (Owner().ActiveSelf()) CCommon::isActiveBossTowerPop = false;
}

}  // namespace gs
