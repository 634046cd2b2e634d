#pragma once
// The life bar hanging among a monster's children. Its bar object's horizontal scale is the
// life share, and the whole gauge keeps one on-screen size whatever the monster's scale: it
// undoes any parent scale other than the ordinary monster's 2 (elites grow to 3).
#include "battle/UnitLifeGauge.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class CGaugeBase : public UnitLifeGauge {
  public:
    static constexpr float kOwnScale = 2;  // the parent scale the gauge is drawn for

    ObjectRef gauge;  // the bar: its horizontal scale is the fill

    // Empty below 0, never mirrored.
    void UpdateGauge(float value) override;

    void Fields(FieldVisitor& fields) override;

  protected:
    void OnEnable() override;
    void LateUpdate() override;

  private:
    void KeepSize();
};

}  // namespace gs
