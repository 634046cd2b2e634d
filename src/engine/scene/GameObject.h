#pragma once
// GameObject: a node of the scene with a name, tag, layer, active flag, parent/children, a local
// 2D transform (position x, y, z; rotation about z in degrees; scale x, y) and components.
//
// Objects are created and owned by a World (World::CreateObject, Prefab::Instantiate) and go away
// through World::Destroy at the end of the frame; hold an ObjectRef to notice that.
// Every operation here is safe inside Update, a message or a trigger callback.
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/MessageArg.h"
#include "engine/scene/NameId.h"
#include "engine/scene/TypeKey.h"

namespace gs {

class World;

class GameObject {
  public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    World& GetWorld() const { return *world_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Tags group objects for World::FindObjectsWithTag ("Player", "Monster", ...).
    NameId Tag() const { return tag_; }
    void SetTag(NameId tag);
    bool CompareTag(NameId tag) const { return tag_ == tag; }

    // Physics layer 0..31 (names in PhysicsLayers).
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Runs OnEnable / OnDisable of the components below whose state changes, at once.
    void SetActive(bool active);
    // World::Destroy was called on it or an ancestor; it still exists until the end of the frame.
    bool IsDestroying() const;

    GameObject* Parent() const { return parent_; }
    const std::vector<GameObject*>& Children() const { return children_; }
    // Moves under `parent` (nullptr: to the scene root), after its current children.
    // keepWorldPosition keeps where it is on screen; false keeps the local transform.
    void SetParent(GameObject* parent, bool keepWorldPosition = true);
    bool IsChildOf(const GameObject& ancestor) const;
    // The descendant at a relative path ("Camera/GameUI(Clone)"), inactive ones included.
    GameObject* FindChild(std::string_view path) const;
    // "UI Root/Camera/GameUI(Clone)": the names from the scene root down to this object.
    std::string Path() const;

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position) {
        if (SameBits(position, localPosition_)) return;
        localPosition_ = position;
        TransformChanged();
    }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 scale) {
        if (SameBits(scale, localScale_)) return;
        localScale_ = scale;
        TransformChanged();
    }
    // Rises whenever the world transform of this object may have changed: its own local
    // transform or parent, or those of an ancestor. Caches of world positions compare it.
    uint32_t TransformVersion() const { return transformVersion_; }
    // World-space transform (through every parent).
    Vec3 Position() const;
    void SetPosition(Vec3 position) {
        if (parent_ == nullptr) {
            SetLocalPosition(position);
        } else {
            SetPositionUnderParent(position);
        }
    }
    float Rotation() const {
        return parent_ != nullptr ? parent_->Rotation() + localRotation_ : localRotation_;
    }
    Vec2 LossyScale() const {
        if (parent_ == nullptr) return localScale_;
        const Vec2 parentScale = parent_->LossyScale();
        return {parentScale.x * localScale_.x, parentScale.y * localScale_.y};
    }
    // A point of this object's local space in world space (and back).
    Vec3 TransformPoint(Vec3 local) const {
        Vec3 point = local;
        for (const GameObject* object = this; object != nullptr; object = object->parent_)
            point = object->ToParent(point);
        return point;
    }
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Adds a component; on an active object its Awake and OnEnable run before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::HooksOf<T>(), TypeKey<T>());
        return added;
    }
    // The first component that is a T (exact type first checked cheaply), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (T* found = Cast<T>(component.get())) return found;
        }
        return nullptr;
    }
    // The first T, which this object must have: without one (a fault of its prefab or of the code
    // that built it) it throws std::logic_error naming the object and the type.
    template <class T>
    T& RequireComponent() const {
        if (T* found = GetComponent<T>()) return *found;
        ThrowMissingComponent(typeid(T).name());
    }
    // The first T on this object or a descendant (depth first, own components first).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (GameObject* child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    // Appends every T on this object and its descendants to `out`.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& component : components_) {
            if (T* found = Cast<T>(component.get())) out.push_back(found);
        }
        for (GameObject* child : children_) child->GetComponentsInChildren(out, includeInactive);
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    // Runs the message on every component of this object that handles it; does nothing on an
    // object that is not active in the hierarchy. True when some component handled it.
    bool SendMessage(MessageId id, const MessageArg& arg = {});
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, MessageArg>) bool SendMessage(MessageId id,
                                                                                   const T& value) {
        return SendMessage(id, MessageArg(value));
    }

  private:
    friend class ObjectRef;
    friend class World;

    GameObject(World& world, std::string name, uint32_t slot);

    template <class T>
    static T* Cast(Component* component) {
        if (component->type_ == TypeKey<T>()) return static_cast<T*>(component);
        return component->template As<T>();
    }
    void Attach(std::unique_ptr<Component> component, uint8_t hooks, TypeKeyValue type);
    [[noreturn]] void ThrowMissingComponent(const char* typeName) const;
    void DetachFromParent();
    void TransformChanged();
    void SetPositionUnderParent(Vec3 position);
    template <class T>
    static bool SameBits(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    // A point of this object's local space in its parent's space.
    Vec3 ToParent(Vec3 local) const {
        const float x = local.x * localScale_.x;
        const float y = local.y * localScale_.y;
        return {localPosition_.x + turnCos_ * x - turnSin_ * y,
                localPosition_.y + turnSin_ * x + turnCos_ * y, localPosition_.z + local.z};
    }

    World* world_;
    uint32_t slot_;
    std::string name_;
    NameId tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;  // Destroy was called
    bool dying_ = false;       // being destroyed now: never active again
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    int32_t rootSlot_ = -1;
    int32_t tagSlot_ = -1;
    Vec3 localPosition_;
    float localRotation_ = 0;
    // The cosine and sine of localRotation_, worked out when it is set.
    float turnCos_ = 1;
    float turnSin_ = 0;
    Vec2 localScale_{1, 1};
    uint32_t transformVersion_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace gs
