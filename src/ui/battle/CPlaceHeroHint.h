#pragma once
// The hint "tap a floor to send your hero" over the battle: shown while no hero is on the field
// and one may be placed, so a first battle tells the player how to bring the hero in, and a
// fallen hero's return is offered again once its cool-down is over. An open menu list and the
// battle's end hide it.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class UILabel;

class CPlaceHeroHint : public Component {
  public:
    static constexpr const char* kTextId = "placeherohint";

    ObjectRef hint;               // shown and hidden
    ComponentRef<UILabel> label;  // the caption

    void Fields(FieldVisitor& fields) override;

  protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace gs
