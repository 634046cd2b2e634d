#pragma once
// Watches its object until it reaches a target (within 0.1) or the target is gone, then retires
// the object 2 s later. It does not move the object itself. It watches once: `active` is not
// reset when the object is reused.
#include "battle/CBehaviour.h"
#include "engine/scene/NameId.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class CMoveAtoB : public CBehaviour {
  public:
    static inline const NameId kDoDisable{"DoDisable"};
    static constexpr float kArriveDistance = 0.1f;
    static constexpr double kRetireDelay = 2.0;

    ObjectRef targetObj;
    bool active = true;

    void Fields(FieldVisitor& fields) override;
    void SetTarget(GameObject* target) { targetObj = target; }
    void DoDisable();

  protected:
    void Update() override;

  private:
    bool Arrived() const;
};

}  // namespace gs
