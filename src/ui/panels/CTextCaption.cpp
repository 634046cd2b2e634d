/*
 * Looks the text up on enabling rather than once at creation, so a caption picks up a changed
 * language the next time its object is enabled. Either component may be absent, and a text field
 * gets only its placeholder changed, not what the player typed.
 */
#include "ui/panels/CTextCaption.h"

#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"

namespace gs {

void CTextCaption::Fields(FieldVisitor& fields) { fields("id", id); }

void CTextCaption::OnEnable() {
    const std::string text = CDataBase::GetText(id);
    if (UILabel* label = Owner().GetComponent<UILabel>()) label->SetText(text);
    if (UIInput* input = Owner().GetComponent<UIInput>()) input->SetPlaceholder(text);
}

}  // namespace gs
