/*
 * Turns named messages into typed virtual calls: OnMessage compares the id with the known names,
 * unpacks the argument to the type that name carries and calls the matching virtual. Names it does
 * not know go on to Component.
 */
#include "battle/CBehaviour.h"

#include "battle/BattleContext.h"

namespace gs {

BattleContext& CBehaviour::Battle() const { return BattleContext::Of(GetWorld()); }

Decimal CBehaviour::DecimalArg(const MessageArg& arg) {
    if (arg.Is<Decimal>()) return arg.Get<Decimal>();
    return Decimal::FromDouble(arg.Get<double>());
}

// The argument hands out a stored object as const, while handlers such as SetDamageToPlayer take a
// mutable one, hence the cast.
GameObject* CBehaviour::ObjectArg(const MessageArg& arg) {
    if (arg.Is<GameObject*>()) return arg.Get<GameObject*>();
    return &const_cast<GameObject&>(arg.Get<GameObject>());
}

bool CBehaviour::OnMessage(MessageId id, const MessageArg& arg) {
    if (id == kSetDamage) {
        SetDamage(arg.Get<CDamageData>());
    } else if (id == kSetDamageByBullet) {
        SetDamageByBullet(arg.Get<CDamageData>());
    } else if (id == kSetDamageToPlayer) {
        // A null attacker skips the call, but the message still counts as handled.
        if (GameObject* attacker = ObjectArg(arg)) SetDamageToPlayer(*attacker);
    } else if (id == kSetFloor) {
        SetFloor(arg.Get<int>());
    } else if (id == kSetPosition) {
        SetPosition(arg.Get<Vec3>());
    } else if (id == kSetLevel) {
        SetLevel(DecimalArg(arg));
    } else if (id == kHealRate) {
        HealRate(DecimalArg(arg));
    } else if (id == kHeal) {
        Heal(DecimalArg(arg));
    } else if (id == kSetSpeedRate) {
        SetSpeedRate(arg.Get<float>());
    } else if (id == kSetPushRate) {
        SetPushRate(arg.Get<float>());
    } else if (id == kFloorDown) {
        FloorDown(arg.Get<int>());
    } else if (id == kSetMoveDelay) {
        SetMoveDelay(arg.Get<float>());
    } else if (id == kSetColor) {
        SetColor(arg.Get<Color>());
    } else if (id == kSetGold) {
        SetGold(DecimalArg(arg));
    } else if (id == kSetUnitIdx) {
        SetUnitIdx(arg.Get<int>());
    } else {
        // A subclass that adds messages of its own should fall back to this method the same way,
        // or it loses the names above.
        return Component::OnMessage(id, arg);
    }
    return true;
}

}  // namespace gs
