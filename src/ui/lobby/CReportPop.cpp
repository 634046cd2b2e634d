/*
 * Shows what a report to the king would earn and passes the player's answer to the tower map. The
 * map pushes the total and the category amounts in and then calls SetText for the captions. Update
 * derives the state of the OK button from the stored total, and the two button handlers hand
 * control back to the current CMinimapUI, which closes the pop and, on OK, carries out the reborn.
 */
#include "ui/lobby/CReportPop.h"

#include <string>
#include <utility>

#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/util/Log.h"
#include "ui/lobby/CMinimapUI.h"
#include "ui/lobby/ScreenHandlers.h"

namespace gs {
namespace {

const ScreenHandler<CReportPop> kHandlers[] = {
    {"OnOkBtn", &CReportPop::OnOkBtn},
    {"OnCancelBtn", &CReportPop::OnCancelBtn},
};

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

}  // namespace

void CReportPop::Fields(FieldVisitor& fields) {
    fields("medalQnty", medalQnty);
    fields("medalQntyTxt", medalQntyTxt)("categoryMedalQntyTxt", categoryMedalQntyTxt);
    fields("okBtn", okBtn)("titleTxt", titleTxt)("cautionTitleTxt", cautionTitleTxt);
    fields("cautionTxt", cautionTxt)("resetListTitleTxt", resetListTitleTxt);
    fields("resetListTxt", resetListTxt)("resetClearTxt", resetClearTxt);
    fields("resetSealTxt", resetSealTxt)("resetHeroLvTxt", resetHeroLvTxt);
    fields("resetSoldierLvTxt", resetSoldierLvTxt)("rewardTitleTxt", rewardTitleTxt);
    fields("rewardGuideTxt", rewardGuideTxt)("btnOkTxt", btnOkTxt)("btnCancelTxt", btnCancelTxt);
}

bool CReportPop::OnMessage(MessageId id, const MessageArg& arg) {
    // The component's own handling is tried only when the table has not handled the message.
    return RunScreenHandler(*this, id, kHandlers) || Component::OnMessage(id, arg);
}

void CReportPop::SetRewardQnty(int _qnty) {
    // Kept as a number as well as a caption, because Update decides from it whether OK can be
    // pressed.
    medalQnty = _qnty;
    if (UILabel* label = medalQntyTxt.Get()) label->SetText("X " + std::to_string(_qnty));
}

void CReportPop::SetCategoryMedalQnty(int _num, int _qnty) {
    // A category outside 0 to 3 is ignored, which keeps the array index below in range.
    if (_num < 0 || _num >= kCategoryCount) return;
    const auto index = static_cast<size_t>(_num);
    // The amount is stored even when no label is wired for the category; the label list comes from
    // the fields and may be shorter than the array.
    categoryMedalQnty[index] = _qnty;
    if (index < categoryMedalQntyTxt.size()) {
        if (UILabel* label = categoryMedalQntyTxt[index].Get())
            label->SetText("X" + std::to_string(_qnty));
    }
}

void CReportPop::SetText() {
    // Pairs each label with its text id, so a new caption needs one more row here besides its
    // field. Labels that are not set are skipped.
    const std::pair<const ComponentRef<UILabel>*, const char*> texts[] = {
        {&titleTxt, "reportkingpoptitle"},
        {&cautionTitleTxt, "reportkingpopcautiontitle"},
        {&cautionTxt, "reportkingpopcaution"},
        {&resetListTitleTxt, "reportkingpopresetlisttitle"},
        {&resetListTxt, "reportkingpopresetlist"},
        {&resetClearTxt, "reportkingpopresetclear"},
        {&resetSealTxt, "reportkingpopresetseal"},
        {&resetHeroLvTxt, "reportkingpopresetherolv"},
        {&resetSoldierLvTxt, "reportkingpopresetsoldierlv"},
        {&rewardTitleTxt, "uireward"},
        {&rewardGuideTxt, "reportkingpoprewardguide"},
        {&btnOkTxt, "reportkingpopokbtn"},
        {&btnCancelTxt, "uibtncancel"},
    };
    for (const auto& [label, id] : texts) {
        if (UILabel* widget = label->Get()) widget->SetText(CDataBase::GetText(id));
    }
}

void CReportPop::Update() {
    // Worked out again every frame, so a new total takes effect without further calls: 0 gives a
    // red amount and a dead OK button, 1 a black amount and a live one.
    const bool earns = medalQnty > 0;
    if (UILabel* label = medalQntyTxt.Get()) label->SetColor(earns ? kBlack : kRed);
    if (UIButton* button = okBtn.Get()) button->SetInteractable(earns);
}

void CReportPop::OnOkBtn() {
    Log::Write("On Ok ReportPop");
    // Without a live map the press does nothing more, and the pop stays open.
    if (CMinimapUI* map = CMinimapUI::instance()) map->OnReportPopOkBtn();
}

void CReportPop::OnCancelBtn() {
    Log::Write("On Cancel ReportPop");
    if (CMinimapUI* map = CMinimapUI::instance()) map->OnReportPopCancelBtn();
}

}  // namespace gs
