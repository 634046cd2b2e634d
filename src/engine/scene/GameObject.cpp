/*
 * Implements the scene tree node: parent links, the local transform and the component list, each
 * kept in step with the indexes the World holds. World positions are not stored but worked out
 * through the parents on request, so a change of transform or parent only raises a version number
 * here and on every descendant. Changes of tag, parent or active flag go on to the World, which
 * re-indexes the object and runs the component handlers, so game code may run before these setters
 * return.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/scene/ScenePath.h"
#include "engine/scene/World.h"

namespace gs {
namespace {

struct Turn {
    float cos = 1;
    float sin = 0;
};

Turn TurnOf(float degrees) {
    // The shortcut gives exactly cos 1 and sin 0, so unrotated objects pick up no rounding error.
    if (degrees == 0) return {};
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

// A scale of 0 has no inverse; giving 0 keeps infinities and NaN from division by zero out of the
// transforms.
float SafeDivide(float value, float by) { return by == 0 ? 0.0f : value / by; }

}  // namespace

GameObject::GameObject(World& world, std::string name, uint32_t slot)
    : world_(&world), slot_(slot), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetTag(NameId tag) {
    if (tag_ == tag) return;
    // UnindexTag finds the list through tag_, so it must run while the old tag is still in place.
    world_->UnindexTag(*this);
    tag_ = tag;
    world_->IndexTag(*this);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= 32) throw std::out_of_range("physics layer must be 0..31");
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->RefreshActivation(*this);
}

bool GameObject::IsDestroying() const {
    // Destroy marks only the object it was called on, so a doomed ancestor is found by walking up.
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (object->destroying_) return true;
    }
    return false;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    // A cycle would make every walk along parent_ endless, so it is refused before anything
    // changes.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
        throw std::invalid_argument("cannot parent \"" + name_ +
                                    "\" under itself or its own child");
    }
    if (parent != nullptr && parent->world_ != world_) {
        throw std::invalid_argument("cannot parent \"" + name_ +
                                    "\" under an object of another world");
    }
    // These are computed through parent_, so they must be read before the object is detached.
    const Vec3 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = LossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent != nullptr) {
        parent->children_.push_back(this);
    } else {
        world_->AddRoot(*this);
    }
    // Each local value is the world value with the parent's taken out: rotation 90 under a parent
    // at 30 becomes 60, scale 6 under scale 2 becomes 3.
    if (keepWorldPosition) {
        SetPosition(position);
        const float parentRotation = parent != nullptr ? parent->Rotation() : 0.0f;
        const Vec2 parentScale = parent != nullptr ? parent->LossyScale() : Vec2{1, 1};
        SetLocalRotation(rotation - parentRotation);
        SetLocalScale({SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y)});
    }
    // The local setters skip unchanged values, and without keepWorldPosition none runs, yet the
    // new parent alone can move the object.
    TransformChanged();
    world_->RefreshActivation(*this);
}

// Leaves the object in neither the root list nor a child list; SetParent links it again,
// DestroyNow frees it.
void GameObject::DetachFromParent() {
    if (parent_ == nullptr) {
        world_->RemoveRoot(*this);
        return;
    }
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* object = parent_; object != nullptr; object = object->parent_) {
        if (object == &ancestor) return true;
    }
    return false;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    return FindByPath(children_, path, /*activeOnly=*/false);
}

void GameObject::ThrowMissingComponent(const char* typeName) const {
    throw std::logic_error(Path() + " has no component of type " + typeName);
}

std::string GameObject::Path() const {
    return parent_ == nullptr ? name_ : parent_->Path() + "/" + name_;
}

void GameObject::SetLocalRotation(float degrees) {
    if (SameBits(degrees, localRotation_)) return;
    localRotation_ = degrees;
    const Turn turn = TurnOf(degrees);
    turnCos_ = turn.cos;
    turnSin_ = turn.sin;
    TransformChanged();
}

void GameObject::TransformChanged() {
    ++transformVersion_;
    for (GameObject* child : children_) child->TransformChanged();
}

// Undoes ToParent from the outermost ancestor inward: subtract the position, turn back, then
// divide by the scale. With position (10, 0), rotation 90 and scale 2, world (10, 2) gives d = (0,
// 2), turned back to (2, 0), and so local (1, 0).
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    const Vec3 d = inParent - localPosition_;
    const Turn turn = TurnOf(-localRotation_);
    return {SafeDivide(turn.cos * d.x - turn.sin * d.y, localScale_.x),
            SafeDivide(turn.sin * d.x + turn.cos * d.y, localScale_.y), d.z};
}

Vec3 GameObject::Position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void GameObject::SetPositionUnderParent(Vec3 position) {
    SetLocalPosition(parent_->InverseTransformPoint(position));
}

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t hooks, TypeKeyValue type) {
    // Owner, hooks and type must be set before OnAttached, which may run Awake at once. The
    // reference is taken before the move empties the pointer.
    component->owner_ = this;
    component->hooks_ = hooks;
    component->type_ = type;
    Component& added = *component;
    components_.push_back(std::move(component));
    world_->OnAttached(added);
}

bool GameObject::SendMessage(MessageId id, const MessageArg& arg) {
    if (!activeInHierarchy_) return false;
    bool handled = false;
    // A handler may add components: the fixed count leaves them out of this message, and indexing
    // survives the vector's reallocation.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        if (components_[i]->OnMessage(id, arg)) handled = true;
    }
    return handled;
}

}  // namespace gs
