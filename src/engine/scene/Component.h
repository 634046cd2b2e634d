#pragma once
// Component: a piece of behaviour or data on a GameObject.
//
// Lifecycle (all hooks are optional; a type that overrides neither Update nor LateUpdate is never
// put on the per-frame lists, so data-only components cost nothing per frame):
//   Awake        once, the first time its object is active in the hierarchy (at once when added to
//                an active object; after all template fields are set when made from a template)
//   OnEnable     every time it becomes enabled on an active object (pool reuse resets state here)
//   Start        once, before its first Update: in the frame step after it was first enabled
//                (the same step when a delayed call enabled it)
//   Update       every frame while enabled and active
//   LateUpdate   every frame after every Update
//   OnTriggerEnter / OnTriggerExit   trigger contacts of the object's colliders (see Physics2D)
//   OnDisable    when disabled, its object deactivated, or before it is destroyed
//   OnDestroy    once when its object is destroyed (only if Awake ran)
//
// The constructor runs before the component has an object: do set-up in Awake (Owner(), GetWorld()
// and Invoke work from there on). Constructors must have no side effects, because templates build
// throwaway copies to check their fields.
//
// Named messages reach OnMessage on every component of the object (enabled or not); return true
// when the message was handled. A game base class usually routes ids to typed virtuals:
//   bool CBehaviour::OnMessage(MessageId id, const MessageArg& arg) {
//       if (id == kSetFloor) { SetFloor(arg.Get<int>()); return true; }
//       return false;
//   }
#include <array>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/MessageArg.h"
#include "engine/scene/NameId.h"
#include "engine/scene/TypeKey.h"
#include "engine/time/TaskOptions.h"

namespace gs {

class BoxCollider2D;
class FieldVisitor;
class FrameTime;
class GameObject;
class World;

class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& Owner() const { return *owner_; }
    World& GetWorld() const;
    const FrameTime& Time() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled on an object active in the hierarchy (and not being destroyed).
    bool IsActiveAndEnabled() const { return live_; }

    // The fields a template may set, one line each: `Base::Fields(f); f("speed", speed);`.
    virtual void Fields(FieldVisitor& fields);
    // A named message; return true when this component handled it.
    virtual bool OnMessage(MessageId id, const MessageArg& arg);

    // Delayed and repeating calls owned by this component, on game time unless options say
    // otherwise. They end when the component's object is destroyed (and, with
    // options.cancelOnDisable, when it is disabled). See Scheduler for the timing rules.
    TaskId Invoke(NameId name, double delay, std::function<void()> call, TaskOptions options = {});
    TaskId InvokeRepeating(NameId name, double delay, double period, std::function<void()> call,
                           TaskOptions options = {});
    template <class T>
    TaskId Invoke(NameId name, double delay, void (T::*method)(), TaskOptions options = {}) {
        return Invoke(name, delay, Bind(method), options);
    }
    template <class T>
    TaskId InvokeRepeating(NameId name, double delay, double period, void (T::*method)(),
                           TaskOptions options = {}) {
        return InvokeRepeating(name, delay, period, Bind(method), options);
    }
    void CancelInvoke();
    void CancelInvoke(NameId name);
    bool IsInvoking(NameId name) const;

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(BoxCollider2D& /*other*/) {}
    virtual void OnTriggerExit(BoxCollider2D& /*other*/) {}

  private:
    friend class ComponentList;
    friend class GameObject;
    friend class Physics2D;
    friend class Scheduler;
    friend class World;

    enum Hook : uint8_t { kHookUpdate = 1, kHookLateUpdate = 2 };

    // Which per-frame hooks T overrides. A hook T hides from this class counts as overridden.
    template <class T>
    static constexpr uint8_t HooksOf() {
        uint8_t hooks = 0;
        if constexpr (requires { &T::Update; }) {
            if (IsOverride(&T::Update)) hooks |= kHookUpdate;
        } else {
            hooks |= kHookUpdate;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if (IsOverride(&T::LateUpdate)) hooks |= kHookLateUpdate;
        } else {
            hooks |= kHookLateUpdate;
        }
        return hooks;
    }
    template <class Member>
    static constexpr bool IsOverride(Member) {
        return !std::is_same_v<Member, void (Component::*)()>;
    }

    // This component as a T (nullptr when it is not one). The answer never changes for a
    // component, so the dynamic_cast runs once per type asked for; the last two are remembered.
    template <class T>
    T* As() {
        const TypeKeyValue key = TypeKey<T>();
        for (const CastMemo& memo : casts_) {
            if (memo.type == key) return static_cast<T*>(memo.found);
        }
        T* found = dynamic_cast<T*>(this);
        casts_[nextCast_] = {key, found};
        nextCast_ ^= 1;
        return found;
    }

    template <class T>
    std::function<void()> Bind(void (T::*method)()) {
        static_assert(std::is_base_of_v<Component, T>);
        T* self = static_cast<T*>(this);
        return [self, method] { (self->*method)(); };
    }

    GameObject* owner_ = nullptr;
    TypeKeyValue type_ = nullptr;
    int32_t updateSlot_ = -1;
    int32_t lateUpdateSlot_ = -1;
    int32_t startSlot_ = -1;
    std::vector<TaskId> taskIds_;  // its scheduled calls that have not finished
    struct CastMemo {
        TypeKeyValue type = nullptr;
        void* found = nullptr;
    };
    std::array<CastMemo, 2> casts_{};
    uint8_t nextCast_ = 0;
    uint8_t hooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
};

}  // namespace gs
