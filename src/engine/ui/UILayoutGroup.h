#pragma once
// The shared part of UIGrid and UITable: they place their direct children (in child order,
// skipping inactive ones unless hideInactive is off) when they start, when Reposition is called,
// and after the frame's updates once RepositionLater was called (handy after showing or hiding
// several rows in one go).
#include <vector>

#include "engine/scene/Component.h"

namespace gs {

class UILayoutGroup : public Component {
  public:
    bool hideInactive = true;

    void Fields(FieldVisitor& fields) override;

    void Reposition();
    void RepositionLater() { pending_ = true; }

  protected:
    void Start() override { Reposition(); }
    void LateUpdate() override;
    // Places the children; called with the children that take part, in order.
    virtual void Arrange(const std::vector<GameObject*>& children) = 0;

  private:
    bool pending_ = false;
};

}  // namespace gs
