#include "battle/CBullet.h"

#include <cmath>
#include <string_view>

#include "battle/BattleContext.h"
#include "battle/CContainerUtil.h"
#include "battle/CUnitBase.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/resources/ContentError.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameTime.h"
#include "engine/util/Random.h"

namespace gs {
namespace {

constexpr std::string_view kPlayerBulletSide = "PlayerBullet";
constexpr std::string_view kMonsterBulletSide = "MonsterBullet";
const NameId kPlayerBulletTag{kPlayerBulletSide};
const NameId kMonsterBulletTag{kMonsterBulletSide};
const NameId kPlayerTag{"Player"};
const NameId kMonsterTag{"Monster"};

// The physics layer of a bullet side; the layer file must name it.
int SideLayer(std::string_view side) {
    const int layer = PhysicsLayers::Game().IndexOf(side);
    if (layer < 0) throw ContentError("physics.json", "/layers", "no layer " + std::string(side));
    return layer;
}

float Distance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

void CBullet::Fields(FieldVisitor& fields) {
    CBehaviour::Fields(fields);
    fields("speed", speed);
}

void CBullet::Awake() {
    collider_ = Owner().GetComponent<BoxCollider2D>();
    if (collider_ != nullptr) {
        boxSize_ = collider_->size;
        boxOffset_ = collider_->offset;
    }
}

void CBullet::Init(GameObject* _shooter, const Decimal& _level, const Decimal& _damage,
                   float _direction, bool _isPlayer, float cr, const Decimal& cd, bool autoMove) {
    shooter = _shooter;
    level = _level;
    damage = _damage;
    criticalRate = cr;
    criticalDamage = cd;
    direction = _direction;
    isPlayer = _isPlayer;
    const float facing = direction > 0 ? 1.0f : -1.0f;
    velocity_ = autoMove ? Vec2{facing * speed, 0} : Vec2{};
    Owner().SetLocalScale({facing * kDrawScale, kDrawScale});
    static const int playerLayer = SideLayer(kPlayerBulletSide);
    static const int monsterLayer = SideLayer(kMonsterBulletSide);
    Owner().SetLayer(isPlayer ? playerLayer : monsterLayer);
    Owner().SetTag(isPlayer ? kPlayerBulletTag : kMonsterBulletTag);
    isPierce = false;
    isPush = false;
    isSplash = false;
    RestoreBox();
}

void CBullet::SetSplash(const Decimal& _splashRate) {
    splashRate = _splashRate;
    isSplash = true;
}

void CBullet::Update() {
    if (velocity_ != Vec2{}) {
        const Vec2 step = velocity_ * Time().DeltaTime();
        MoveBy({step.x, step.y, 0});
    }
    const float x = Owner().Position().x;
    if (x < -kFieldBound || x > kFieldBound) Owner().SetActive(false);
}

void CBullet::MoveBy(Vec3 step) {
    GameObject& object = Owner();
    const Vec3 from = object.Position();
    object.SetPosition(from + step);
    if (collider_ == nullptr) return;
    // Where the bullet was, in its own (scaled, turned) space: the box spans from there to here.
    const Vec3 back = object.InverseTransformPoint(from);
    collider_->size = {boxSize_.x + std::abs(back.x), boxSize_.y + std::abs(back.y)};
    collider_->offset = {boxOffset_.x + back.x * 0.5f, boxOffset_.y + back.y * 0.5f};
}

void CBullet::RestoreBox() {
    if (collider_ == nullptr) return;
    collider_->size = boxSize_;
    collider_->offset = boxOffset_;
}

void CBullet::OnTriggerEnter(BoxCollider2D& other) {
    Decimal dmg = damage;
    if (criticalRate > 0 && Battle().GameRandom().Value() < criticalRate)
        dmg = Decimal::SaturatingMul(dmg, criticalDamage);
    damageData.from = shooter;
    damageData.level = level;
    damageData.direction = direction;
    damageData.damage = dmg;
    damageData.criticalRate = criticalRate;  // the receiver rolls its own critical too
    damageData.criticalDamage = criticalDamage;
    damageData.push = isPush;
    SendMessageTo(other.Owner(), kSetDamageByBullet, damageData);
    if (!isPierce) Owner().SetActive(false);
    if (isSplash) Splash();
}

// Every living unit of the other side within reach, the touched one included, takes the packet
// with its damage scaled by the rate once more per unit, in the order of the tag scan. The hit on
// the touched unit did not change the packet, so a pushing shot knocks the splashed units back.
void CBullet::Splash() {
    const Vec3 at = Owner().Position();
    // A range-for keeps walking the list it started with even if a hit refreshes the cache.
    for (CUnitBase* unit :
         CContainerUtil::GetUnitBaseWithTag(isPlayer ? kMonsterTag : kPlayerTag)) {
        if (unit == nullptr || unit->IsDead() || !unit->Owner().ActiveInHierarchy()) continue;
        if (Distance(unit->Owner().Position(), at) >= kSplashRange) continue;
        damageData.damage = Decimal::SaturatingMul(damageData.damage, splashRate);
        SendMessageTo(unit->Owner(), kSetDamage, damageData);
    }
}

}  // namespace gs
