#pragma once
// UIPanel: a drawing layer. Every widget below it (up to the next panel down the tree) draws and
// is hit by the panel's depth first, its own depth second, so a pop-up on a panel of higher depth
// covers the whole screen beneath it whatever the depths of that screen's widgets.
#include "engine/scene/Component.h"

namespace gs {

class UIPanel : public Component {
  public:
    int depth = 0;

    void Fields(FieldVisitor& fields) override;
};

}  // namespace gs
