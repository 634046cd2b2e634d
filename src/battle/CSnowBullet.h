#pragma once
// The third boss's rolling snowball: a self-moving, piercing monster shot that shrinks by a fifth
// of its size with every unit it runs over and melts away once nothing is left of it.
#include "battle/CBullet.h"

namespace gs {

class CSnowBullet : public CBullet {
  public:
    static constexpr float kShrinkPerHit = 0.2f;

    float scale = 1;  // drawing size; the box shrinks with it

    void Init(GameObject* _shooter, const Decimal& _level, const Decimal& _damage, float _direction,
              bool _isPlayer, float cr, const Decimal& cd, bool autoMove) override;

  protected:
    void Update() override;
    void OnTriggerEnter(BoxCollider2D& other) override;
};

}  // namespace gs
