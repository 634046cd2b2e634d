#include "battle/CSnowBullet.h"

#include "engine/scene/GameObject.h"

namespace gs {

void CSnowBullet::Init(GameObject* _shooter, const Decimal& _level, const Decimal& _damage,
                       float _direction, bool _isPlayer, float cr, const Decimal& cd,
                       bool autoMove) {
    CBullet::Init(_shooter, _level, _damage, _direction, _isPlayer, cr, cd, autoMove);
    scale = 1;
}

void CSnowBullet::Update() {
    CBullet::Update();
    Owner().SetLocalScale({scale, scale});
}

// The size is kept in 32-bit steps: five hits leave a sliver just above 0, gone at the sixth.
void CSnowBullet::OnTriggerEnter(BoxCollider2D& other) {
    CBullet::OnTriggerEnter(other);
    scale -= kShrinkPerHit;
    if (scale <= 0) Owner().SetActive(false);
}

}  // namespace gs
