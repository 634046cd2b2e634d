#pragma once
// UITooltip: the shared tooltip window, with a title and a description label. Show places it near
// a point (offset from it, then pushed back inside the design screen, measured by the widget on
// its own object) and shows it; Hide hides it. Holding one icon after another shows the latest
// icon's texts.
#include <string_view>

#include "engine/render/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"

namespace gs {

class UITooltip : public Component {
  public:
    Vec2 offset{0, 80};  // from the point to the window's position, design pixels
    float margin = 8;    // kept clear at the screen's edges

    void Fields(FieldVisitor& fields) override;

    // `point` is in the UI root's space.
    void Show(PointF point, std::string_view title, std::string_view description);
    // Near an object (an icon) of the same UI tree.
    void ShowNear(const GameObject& anchor, std::string_view title, std::string_view description);
    void Hide();
    bool IsShown() const;
    UILabel* Title() const { return title_.Get(); }
    UILabel* Description() const { return description_.Get(); }

  private:
    // Where the window goes in the root's space: at point + offset, inside the screen.
    PointF Place(const GameObject& root, PointF point) const;

    ComponentRef<UILabel> title_;
    ComponentRef<UILabel> description_;
};

}  // namespace gs
