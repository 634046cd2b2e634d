/*
 * Folds the two ways a page can end into one flag, which the intro screen polls through GetEvent;
 * nothing here lowers it again, so a page that has ended stays ended.
 */
#include "ui/lobby/CIntroEvent.h"

#include "engine/resources/FieldVisitor.h"
#include "engine/ui/UITweener.h"
#include "ui/lobby/ScreenHandlers.h"

namespace gs {
namespace {

const ScreenHandler<CIntroEvent> kHandlers[] = {{"OnHide", &CIntroEvent::OnHide}};

}  // namespace

void CIntroEvent::Fields(FieldVisitor& fields) { fields("animation", animation); }

bool CIntroEvent::OnMessage(MessageId id, const MessageArg& arg) {
    return RunScreenHandler(*this, id, kHandlers) || Component::OnMessage(id, arg);
}

void CIntroEvent::Awake() {
    if (UITweener* tween = animation.Get()) tween->onFinished.Add([this] { OnHide(); });
}

}  // namespace gs
