#pragma once
// Retires its object a fixed time after every activation: effects and other short-lived pooled
// objects carry it so they go back to the pool by themselves.
#include "battle/CBehaviour.h"
#include "engine/scene/NameId.h"

namespace gs {

class CInactiveTimer : public CBehaviour {
  public:
    static inline const NameId kDoDisable{"DoDisable"};

    float inactiveTimer = 0.5f;  // game seconds from activation to deactivation

    void Fields(FieldVisitor& fields) override;
    void DoDisable();

  protected:
    void OnEnable() override;
};

}  // namespace gs
