/*
 * Shows and hides a single tooltip window that icons share through the UI manager. Press and
 * release messages reach OnMessage, which runs the matching method; that method hands this icon's
 * object and stored texts to the free functions at the end. Since the window is shared, the latest
 * show replaces the earlier texts, and a hide closes it no matter which icon opened it.
 */
#include "ui/battle/CToolTip.h"

#include "core/CUiManager.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITooltip.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

const MessageId kActiveToolTip{"ActiveToolTip"};
const MessageId kInActiveToolTip{"InActiveToolTip"};

void SetLabel(const ObjectRef& object, std::string_view text) {
    GameObject* target = object.Get();
    if (auto* label = target != nullptr ? target->GetComponent<UILabel>() : nullptr)
        label->SetText(text);
}

}  // namespace

void CToolTip::Fields(FieldVisitor& fields) {
    fields("toolTipTitle", toolTipTitle)("toolTipDescription", toolTipDescription);
}

bool CToolTip::OnMessage(MessageId id, const MessageArg& arg) {
    if (id == kActiveToolTip) {
        ActiveToolTip();
        return true;
    }
    if (id == kInActiveToolTip) {
        InActiveToolTip();
        return true;
    }
    return Component::OnMessage(id, arg);
}

// Only stores the texts: a window already open keeps its old ones until the next ActiveToolTip.
void CToolTip::SetTooltip(std::string_view title, std::string_view description) {
    toolTipTitle = title;
    toolTipDescription = description;
}

void CToolTip::ActiveToolTip() {
    Log::Write("Enable");
    ShowToolTipWindow(Owner(), toolTipTitle, toolTipDescription);
}

void CToolTip::InActiveToolTip() {
    Log::Write("Disable");
    HideToolTipWindow();
}

void ShowToolTipWindow(const GameObject& anchor, std::string_view title,
                       std::string_view description) {
    const CUiManager* ui = CUiManager::instance;
    GameObject* window = ui != nullptr ? ui->toolTip.Get() : nullptr;
    if (window == nullptr) return;
    // Both labels are filled before the window is placed or activated, so it does not appear with
    // the previous icon's texts.
    SetLabel(ui->title, title);
    SetLabel(ui->description, description);
    // A window that knows how to place itself goes next to the icon, inside the screen.
    if (auto* placer = window->GetComponent<UITooltip>()) {
        placer->ShowNear(anchor, title, description);
    } else {
        window->SetActive(true);
    }
}

void HideToolTipWindow() {
    const CUiManager* ui = CUiManager::instance;
    if (GameObject* window = ui != nullptr ? ui->toolTip.Get() : nullptr) window->SetActive(false);
}

}  // namespace gs
