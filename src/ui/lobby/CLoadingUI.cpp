#include "ui/lobby/CLoadingUI.h"

#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/util/Random.h"
#include "ui/lobby/NumberedText.h"

namespace gs {

void CLoadingUI::Fields(FieldVisitor& fields) { fields("tipTxt", tipTxt)("tip", tip); }

void CLoadingUI::Awake() {
    if (UILabel* label = tipTxt.Get()) label->SetText(CDataBase::GetText("uiloadingtip"));
    if (UILabel* label = tip.Get()) label->SetText(GetTipsText());
    // The battle is on its way: the back key does nothing while the overlay shows.
    if (UIRoot* root = UIRoot::Above(Owner())) root->Events().PushBackHandler(*this, [] {});
}

std::string CLoadingUI::GetTipsText() {
    const int number = Random::Looks().Range(1, kTipCount + 1);
    return NumberedText("uiloadingtip", number);
}

}  // namespace gs
