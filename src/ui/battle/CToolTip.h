#pragma once
// The title and description of an icon (soldier type, hero, skill, artifact, booster). While the
// icon is held, the UI manager's shared tooltip window shows them near it. The icon's layout wires
// its press and release (a UIEventTrigger with "onPress": "ActiveToolTip" and "onRelease":
// "InActiveToolTip" on the icon's own object).
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace gs {

class CToolTip : public Component {
  public:
    std::string toolTipTitle;
    std::string toolTipDescription;

    void SetTooltip(std::string_view title, std::string_view description);
    // Shows the window with this icon's texts; logs "Enable".
    void ActiveToolTip();
    // Hides the window; logs "Disable".
    void InActiveToolTip();

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;
};

// The UI manager's shared tooltip window with these texts, near `anchor`; and hidden again.
void ShowToolTipWindow(const GameObject& anchor, std::string_view title,
                       std::string_view description);
void HideToolTipWindow();

}  // namespace gs
