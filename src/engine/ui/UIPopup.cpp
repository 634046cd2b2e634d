/*
 * Takes a pop-up through opening, closing and the delayed hide. Open cancels a hide left waiting
 * by an earlier Close, so a pop-up reopened while it is closing stays shown and that close does
 * not reach onClosed.
 */
#include "engine/ui/UIPopup.h"

#include <vector>

#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITweener.h"

namespace gs {
namespace {

const NameId kHide{"UIPopup.Hide"};

}  // namespace

void UIPopup::Fields(FieldVisitor& fields) {
    fields("hideDelay", hideDelay)("closeOnBack", closeOnBack);
}

void UIPopup::Open() {
    CancelInvoke(kHide);
    Owner().SetActive(true);
    PlayTweens(true);
    open_ = true;
    // A non-zero id means the handler is already on the stack, so opening twice pushes only one.
    if (!closeOnBack || backHandler_ != 0) return;
    if (UIRoot* root = UIRoot::Above(Owner()))
        backHandler_ = root->Events().PushBackHandler(*this, [this] { Close(); });
}

void UIPopup::Close() {
    if (!open_) return;
    open_ = false;
    // Leaves at once, not after hideDelay, so the back key does not reach a pop-up that is already
    // closing.
    LeaveBackStack();
    PlayTweens(false);
    Invoke(kHide, hideDelay, &UIPopup::Hide, TaskOptions{TimeBase::Unscaled});
}

void UIPopup::PlayTweens(bool forward) {
    std::vector<UITweener*> tweens;
    Owner().GetComponentsInChildren(tweens, /*includeInactive=*/true);
    for (UITweener* tween : tweens) tween->Play(forward);
}

void UIPopup::Hide() {
    Owner().SetActive(false);
    onClosed.Invoke();
}

void UIPopup::LeaveBackStack() {
    if (backHandler_ == 0) return;
    if (UIRoot* root = UIRoot::Above(Owner())) root->Events().RemoveBackHandler(backHandler_);
    backHandler_ = 0;
}

}  // namespace gs
