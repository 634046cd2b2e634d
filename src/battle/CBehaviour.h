#pragma once
// The game-side base of every battle component. The battle's objects talk through named messages
// ("SetDamage", "SetFloor", ...); this class turns each message into a typed virtual with an empty
// default, so a component overrides the operations it has and ignores the others.
#include <type_traits>

#include "battle/CDamageData.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/NameId.h"
#include "engine/util/Decimal.h"

namespace gs {

class BattleContext;

inline const MessageId kSetDamage{"SetDamage"};                  // CDamageData
inline const MessageId kSetDamageByBullet{"SetDamageByBullet"};  // CDamageData
inline const MessageId kSetDamageToPlayer{"SetDamageToPlayer"};  // GameObject (or GameObject*)
inline const MessageId kSetFloor{"SetFloor"};                    // int
inline const MessageId kSetPosition{"SetPosition"};              // Vec3
inline const MessageId kSetLevel{"SetLevel"};                    // Decimal (traps)
inline const MessageId kHealRate{"HealRate"};                    // Decimal, percent of max life
inline const MessageId kHeal{"Heal"};                            // Decimal
inline const MessageId kSetSpeedRate{"SetSpeedRate"};            // float
inline const MessageId kSetPushRate{"SetPushRate"};              // float
inline const MessageId kFloorDown{"FloorDown"};                  // int
inline const MessageId kSetMoveDelay{"SetMoveDelay"};            // float
inline const MessageId kSetColor{"SetColor"};                    // Color
inline const MessageId kSetGold{"SetGold"};                      // Decimal
inline const MessageId kSetUnitIdx{"SetUnitIdx"};                // int

class CBehaviour : public Component {
  public:
    bool OnMessage(MessageId id, const MessageArg& arg) override;

    // The context of the battle this component's World runs (std::logic_error when none).
    BattleContext& Battle() const;

    virtual void SetDamage(const CDamageData& /*packet*/) {}
    virtual void SetDamageByBullet(const CDamageData& /*packet*/) {}
    virtual void SetDamageToPlayer(GameObject& /*attacker*/) {}
    virtual void SetFloor(int /*floor*/) {}
    virtual void SetPosition(Vec3 /*position*/) {}
    virtual void SetLevel(const Decimal& /*level*/) {}
    virtual void HealRate(const Decimal& /*percent*/) {}
    virtual void Heal(const Decimal& /*amount*/) {}
    virtual void SetSpeedRate(float /*rate*/) {}
    virtual void SetPushRate(float /*rate*/) {}
    virtual void FloorDown(int /*floors*/) {}
    virtual void SetMoveDelay(float /*seconds*/) {}
    virtual void SetColor(Color /*color*/) {}
    virtual void SetGold(const Decimal& /*value*/) {}
    virtual void SetUnitIdx(int /*index*/) {}

    // Sends a named message to an object; nothing happens for a null or inactive object.
    // True when some component of the object handled it.
    template <class T>
    static bool SendMessageTo(GameObject* target, MessageId id, const T& value) {
        return target != nullptr && target->SendMessage(id, value);
    }
    template <class T>
    static bool SendMessageTo(GameObject& target, MessageId id, const T& value) {
        return target.SendMessage(id, value);
    }

    // A Decimal message argument: a Decimal, or any plain number (converted exactly as the
    // runtime converts a double). Throws MessageArgError for anything else.
    static Decimal DecimalArg(const MessageArg& arg);
    // A scene-object argument, sent as the object or as a pointer to it; nullptr for a null
    // pointer. Throws MessageArgError for anything else.
    static GameObject* ObjectArg(const MessageArg& arg);
};

}  // namespace gs
