/*
 * Keeps a medal count and writes it to the row's label when there is one: 12 becomes "X 12".
 */
#include "ui/lobby/CGetMedalListItem.h"

#include <string>

#include "engine/resources/FieldVisitor.h"
#include "engine/ui/UILabel.h"

namespace gs {

void CGetMedalListItem::Fields(FieldVisitor& fields) { fields("medalQntyTxt", medalQntyTxt); }

void CGetMedalListItem::SetMedalQnty(int _qnty) {
    medalQnty = _qnty;
    if (UILabel* label = medalQntyTxt.Get()) label->SetText("X " + std::to_string(_qnty));
}

}  // namespace gs
