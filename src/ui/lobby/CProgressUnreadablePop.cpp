/*
 * Makes the player settle unreadable progress by restoring a backup or starting a new game. Button
 * messages reach the two handlers through the table, and both handlers end in Close once the
 * progress is settled. Close tells the creator through onSettled and then destroys the pop.
 */
#include "ui/lobby/CProgressUnreadablePop.h"

#include "core/CCommon.h"
#include "core/SaveBackups.h"
#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/World.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "ui/lobby/ScreenHandlers.h"

namespace gs {
namespace {

const ScreenHandler<CProgressUnreadablePop> kHandlers[] = {
    {"OnRestoreBtn", &CProgressUnreadablePop::OnRestoreBtn},
    {"OnNewGameBtn", &CProgressUnreadablePop::OnNewGameBtn},
};

void SetCaption(const ComponentRef<UILabel>& label, std::string_view textId) {
    if (UILabel* l = label.Get()) l->SetText(CDataBase::GetText(textId));
}

}  // namespace

void CProgressUnreadablePop::Fields(FieldVisitor& fields) {
    fields("txt", txt)("restoreBtnTxt", restoreBtnTxt)("newGameBtnTxt", newGameBtnTxt)("noticeTxt",
                                                                                       noticeTxt);
}

bool CProgressUnreadablePop::OnMessage(MessageId id, const MessageArg& arg) {
    return RunScreenHandler(*this, id, kHandlers) || Component::OnMessage(id, arg);
}

// The back key is taken while the pop is up: the player has to choose.
void CProgressUnreadablePop::Awake() {
    SetCaption(txt, "uiprogressunreadable");
    SetCaption(restoreBtnTxt, "uibtnrestorebackup");
    SetCaption(newGameBtnTxt, "uibtnnewgame");
    if (UILabel* label = noticeTxt.Get()) label->SetText("");
    // The empty handler swallows the key, so back can neither dismiss this pop nor reach a handler
    // pushed earlier.
    if (UIRoot* root = UIRoot::Above(Owner())) root->Events().PushBackHandler(*this, [] {});
}

void CProgressUnreadablePop::OnRestoreBtn() {
    // The record's own kept copies first, then the newest good copy of the whole store.
    if (CCommon::RestoreBackup() || RestoreNewestStoreBackup()) {
        Close();
    } else {
        // With neither kind of backup restored the pop stays up, and a new game or another try is
        // still possible.
        SetCaption(noticeTxt, "uinoreadablebackup");
    }
}

void CProgressUnreadablePop::OnNewGameBtn() {
    CCommon::StartNewGame();
    Close();
}

void CProgressUnreadablePop::Close() {
    // The callback is a member of this component, so it runs before the destroy. It is tested
    // first because calling an empty std::function throws.
    if (onSettled) onSettled();
    GetWorld().Destroy(Owner());
}

}  // namespace gs
