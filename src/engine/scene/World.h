#pragma once
// World: owns every scene object of a run, its frame time, its scheduler and its 2D physics, and
// steps them. One World is current at a time (the last one made); statics of the game that need
// the scene reach it through World::Current().
//
// A frame, World::Step(dt):
//   1. time advances by dt (FrameTime)
//   2. due delayed and repeating calls run (Scheduler)
//   3. Start runs for components enabled for the first time
//   4. Update, then 5. LateUpdate of every active, enabled component that has them
//   6. trigger contacts are found and OnTriggerEnter / OnTriggerExit delivered (Physics2D)
//   7. objects whose Destroy was called (or whose timed destroy came due) are destroyed
// A component enabled for the first time gets Start (and joins Update and LateUpdate) at the next
// step 3: in the same frame when a delayed call enabled it, else in the next frame.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/scene/ComponentList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ObjectSlots.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TypeKey.h"
#include "engine/time/FrameTime.h"
#include "engine/time/Scheduler.h"
#include "engine/util/OrderedSlotList.h"

namespace gs {

enum class FindMode { ActiveOnly, IncludeInactive };

class World {
  public:
    World();
    // Destroys every object (OnDisable and OnDestroy run as for Destroy).
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The most recently made World that still exists, or nullptr.
    static World* Current();

    // A new, active, empty object at the scene root or under `parent` (local position zero).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Destroys the object and its children at the end of this frame, or after `delaySeconds` of
    // game time. Safe inside Update, messages and trigger callbacks; calling it twice is harmless.
    void Destroy(GameObject& object, double delaySeconds = 0);

    // The object at a scene path. "UI Root/Camera/GameUI(Clone)" starts at a root object and walks
    // down by child names; a single name ("ModeControl") is searched for in the whole scene, roots
    // first, then breadth first. ActiveOnly skips objects not active in the hierarchy.
    GameObject* Find(std::string_view path, FindMode mode = FindMode::ActiveOnly) const;
    // Active objects carrying the tag, in no fixed order (the filling form replaces `out`'s
    // contents and reuses its storage).
    GameObject* FindWithTag(NameId tag) const;
    void FindObjectsWithTag(NameId tag, std::vector<GameObject*>& out) const;
    std::vector<GameObject*> FindObjectsWithTag(NameId tag) const;
    size_t CountWithTag(NameId tag) const;
    // Rises whenever an object joins or leaves the active objects carrying the tag.
    uint64_t TagChanges(NameId tag) const;

    // Sends the message to every active object (application pause and the like); true when one
    // of them handled it.
    bool SendToAll(MessageId id, const MessageArg& arg = {});
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, MessageArg>) bool SendToAll(MessageId id,
                                                                                 const T& value) {
        return SendToAll(id, MessageArg(value));
    }

    // One frame of the given real duration (see the frame order above).
    void Step(double unscaledSeconds);
    // `frames` frames of exactly FrameTime::kFixedStep.
    void StepFixed(int frames = 1);

    // Game state that belongs to this World's run (a battle's context), found by its type. The
    // owner attaches it and detaches it before it goes; the World never owns it.
    template <class T>
    void AttachContext(T& context) {
        SetContext(TypeKey<T>(), &context);
    }
    template <class T>
    void DetachContext(const T& context) {
        if (FindContext<T>() == &context) SetContext(TypeKey<T>(), nullptr);
    }
    // The attached context of that type, or nullptr.
    template <class T>
    T* FindContext() const {
        return static_cast<T*>(ContextOf(TypeKey<T>()));
    }

    FrameTime& Time() { return time_; }
    const FrameTime& Time() const { return time_; }
    Scheduler& Timers() { return timers_; }
    Physics2D& Physics() { return physics_; }

    // Root objects in creation order (destroyed ones removed at the end of the frame).
    std::vector<GameObject*> Roots() const;
    size_t ObjectCount() const { return objectCount_; }
    // Components on the per-frame lists, for checks and benchmarks.
    size_t UpdateCount() const { return updates_.Size(); }
    // Every live SpriteRenderer, in no fixed order (the renderer sorts them).
    const std::vector<SpriteRenderer*>& Sprites() const { return sprites_; }

  private:
    friend class Component;
    friend class GameObject;
    friend class ObjectRef;
    friend class SpriteRenderer;

    struct TimedDestroy {
        ObjectRef object;
        double due = 0;
    };

    void SetContext(TypeKeyValue type, void* context);
    void* ContextOf(TypeKeyValue type) const {
        for (const auto& [key, context] : contexts_) {
            if (key == type) return context;
        }
        return nullptr;
    }

    // Lifecycle plumbing used by GameObject and Component.
    void OnAttached(Component& component);
    void RefreshActivation(GameObject& object);
    void RefreshLiveness(Component& component);
    void MakeLive(Component& component);
    void MakeDormant(Component& component);
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    void IndexTag(GameObject& object);
    void UnindexTag(GameObject& object);
    void AddSprite(SpriteRenderer& sprite);
    void RemoveSprite(SpriteRenderer& sprite);

    void AddToFrameLists(Component& component);
    void RunStarts();
    void RunTimedDestroys();
    void FlushDestroys();
    void DestroyNow(GameObject& object);
    static void MarkDying(GameObject& object);
    static void CallOnDestroy(GameObject& object);
    void ForgetTree(GameObject& object);
    void DestroyAll();

    FrameTime time_;
    Scheduler timers_{time_};
    Physics2D physics_;
    ObjectSlots slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<GameObject*> roots_;
    size_t rootHoles_ = 0;
    size_t objectCount_ = 0;
    // Indexed by tag id: active objects, in the order they became active.
    std::vector<OrderedSlotList<GameObject, &GameObject::tagSlot_>> tagged_;
    std::vector<uint64_t> tagChanges_;  // by tag id, as tagged_
    ComponentList starts_{&Component::startSlot_};
    ComponentList updates_{&Component::updateSlot_};
    ComponentList lateUpdates_{&Component::lateUpdateSlot_};
    std::vector<SpriteRenderer*> sprites_;
    std::vector<ObjectRef> pendingDestroys_;
    std::vector<ObjectRef> destroyBatch_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<std::pair<TypeKeyValue, void*>> contexts_;
};

}  // namespace gs
