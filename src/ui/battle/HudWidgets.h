#pragma once
// Small fills the battle screens repeat for widgets that a layout may leave out.
#include <string>
#include <string_view>

#include "engine/resources/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/NameId.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"

namespace gs::hud {

inline void SetText(const ComponentRef<UILabel>& label, std::string_view text) {
    if (UILabel* target = label.Get()) target->SetText(text);
}

inline void SetColor(const ComponentRef<UILabel>& label, Color color) {
    if (UILabel* target = label.Get()) target->SetColor(color);
}

inline void Show(const ObjectRef& object, bool shown) {
    if (GameObject* target = object.Get()) target->SetActive(shown);
}

// The UILabel on the object's child "Label" (button captions), or nullptr.
inline UILabel* ChildLabel(const GameObject* object) {
    GameObject* child = object != nullptr ? object->FindChild("Label") : nullptr;
    return child != nullptr ? child->GetComponent<UILabel>() : nullptr;
}

// Row `num` made from its template under the grid, at the grid's origin and scale 1, named
// after its template and number ("SoldierRow12") so that each row has a path of its own; nullptr
// when the layout has no template or no grid.
template <class Row>
Row* MakeRow(const PrefabRef& row, const ComponentRef<UIGrid>& grid, int num) {
    UIGrid* parent = grid.Get();
    if (!row || parent == nullptr) return nullptr;
    GameObject& made = row->Instantiate(parent->GetWorld(), &parent->Owner());
    made.SetName(row->Name() + std::to_string(num));
    made.SetLocalPosition({0, 0, 0});
    made.SetLocalScale({1, 1});
    return made.GetComponent<Row>();
}

// A screen's messages and the operations they run, looked up by OnMessage.
template <class Screen>
struct MessageHandler {
    MessageId message;
    void (Screen::*run)();
};

// Runs the operation of message `id` on `screen`; false when the table does not name it.
template <class Screen, size_t N>
bool RunHandler(const MessageHandler<Screen> (&handlers)[N], Screen& screen, MessageId id) {
    for (const MessageHandler<Screen>& handler : handlers) {
        if (handler.message == id) {
            (screen.*handler.run)();
            return true;
        }
    }
    return false;
}

}  // namespace gs::hud
