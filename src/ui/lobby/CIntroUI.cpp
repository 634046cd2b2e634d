/*
 * Plays the story as a small state machine: introNum names the page showing, and Update checks
 * that page's flag each frame, hides it and moves on, until the step past the last page asks for
 * the title.
 */
#include "ui/lobby/CIntroUI.h"

#include <string>

#include "core/CUiManager.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/lobby/CIntroEvent.h"
#include "ui/lobby/NumberedText.h"
#include "ui/lobby/ScreenHandlers.h"

namespace gs {
namespace {

const ScreenHandler<CIntroUI> kHandlers[] = {{"OnSkipBtn", &CIntroUI::OnSkipBtn}};

}  // namespace

void CIntroUI::Fields(FieldVisitor& fields) {
    fields("intro", intro)("introNum", introNum)("introText", introText);
}

bool CIntroUI::OnMessage(MessageId id, const MessageArg& arg) {
    return RunScreenHandler(*this, id, kHandlers) || Component::OnMessage(id, arg);
}

void CIntroUI::Start() {
    // Hiding the whole list first leaves introNum as the one page showing, whatever the layout
    // left active.
    for (int number = 0; number < static_cast<int>(intro.size()); ++number) ShowPage(number, false);
    ShowPage(introNum, true);
    for (size_t j = 0; j < introText.size(); ++j) {
        if (UILabel* label = introText[j].Get())
            label->SetText(NumberedText("introtext", static_cast<int>(j) + 1));
    }
}

void CIntroUI::Update() {
    CIntroEvent* page = Page(introNum);
    // With 3 pages, introNum ends at 3 and Page(3) is null, so later frames stop here and the
    // title is not asked for again.
    if (page == nullptr || !page->GetEvent()) return;
    ShowPage(introNum, false);
    ++introNum;
    if (introNum >= static_cast<int>(intro.size())) {
        OnSkipBtn();
    } else {
        ShowPage(introNum, true);
    }
}

void CIntroUI::OnSkipBtn() { CUiManager::instance->SetUI(UM_TITLE); }

CIntroEvent* CIntroUI::Page(int number) const {
    if (number < 0 || number >= static_cast<int>(intro.size())) return nullptr;
    return intro[static_cast<size_t>(number)].Get();
}

void CIntroUI::ShowPage(int number, bool shown) const {
    if (CIntroEvent* page = Page(number)) page->Owner().SetActive(shown);
}

}  // namespace gs
