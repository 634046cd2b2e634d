/*
 * Owns the objects in a slot table and drives them frame by frame. Step advances time, runs timers
 * and pending Starts, then Update, LateUpdate and physics, and frees destroyed objects last, so
 * pointers taken during a frame's handlers hold until its end. Activation decides which components
 * are live, and only live ones enter the start, update and late update lists. Roots, tags and
 * sprites have lists of their own, with each member remembering its place for quick removal.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/scene/ScenePath.h"

namespace gs {
namespace {

World* current = nullptr;

constexpr double kTimeEpsilon = 1e-6;

}  // namespace

// The newest World becomes the current one; when it goes, an earlier one is not restored.
World::World() { current = this; }

World::~World() {
    // Runs first, while every member still exists, because OnDisable and OnDestroy handlers may
    // call back into the World.
    DestroyAll();
    if (current == this) current = nullptr;
}

World* World::Current() { return current; }

void World::SetContext(TypeKeyValue type, void* context) {
    const auto found = std::ranges::find(contexts_, type, &std::pair<TypeKeyValue, void*>::first);
    if (found != contexts_.end()) {
        found->second = context;
    } else {
        contexts_.emplace_back(type, context);
    }
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    uint32_t slot;
    if (freeSlots_.empty()) {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        // A reused slot had its generation raised when it was freed, so handles to its former
        // object stay null.
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    // The constructor is private and open to World as a friend, which std::make_unique could not
    // use.
    slots_[slot].object.reset(new GameObject(*this, std::move(name), slot));
    GameObject& object = *slots_[slot].object;
    ++objectCount_;
    if (parent != nullptr) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
    } else {
        AddRoot(object);
    }
    RefreshActivation(object);
    return object;
}

void World::Destroy(GameObject& object, double delaySeconds) {
    if (delaySeconds > 0) {
        // A delayed destroy leaves destroying_ unset until it falls due, and holds a handle
        // because the object may be gone by then.
        timedDestroys_.push_back({ObjectRef(object), time_.TimeSinceStart() + delaySeconds});
        return;
    }
    if (object.destroying_) return;
    object.destroying_ = true;
    pendingDestroys_.emplace_back(object);
}

GameObject* World::Find(std::string_view path, FindMode mode) const {
    const bool activeOnly = mode == FindMode::ActiveOnly;
    // Only a path with a further slash is walked from the roots; a single name is searched through
    // the whole scene, breadth first, so the shallowest match wins.
    if (path.starts_with('/')) path.remove_prefix(1);
    if (path.find('/') != std::string_view::npos) return FindByPath(roots_, path, activeOnly);
    std::deque<GameObject*> queue;
    for (GameObject* root : roots_) {
        if (root != nullptr) queue.push_back(root);
    }
    while (!queue.empty()) {
        GameObject* object = queue.front();
        queue.pop_front();
        // Skipping the object drops its whole subtree, which cannot be active either.
        if (activeOnly && !object->ActiveInHierarchy()) continue;
        if (object->Name() == path) return object;
        queue.insert(queue.end(), object->children_.begin(), object->children_.end());
    }
    return nullptr;
}

GameObject* World::FindWithTag(NameId tag) const {
    // An id past the end belongs to a tag that no active object has carried yet.
    return tag.Id() < tagged_.size() ? tagged_[tag.Id()].Front() : nullptr;
}

void World::FindObjectsWithTag(NameId tag, std::vector<GameObject*>& out) const {
    out.clear();
    if (tag.Id() >= tagged_.size()) return;
    out.reserve(tagged_[tag.Id()].Size());
    tagged_[tag.Id()].ForEach([&out](GameObject& object) { out.push_back(&object); });
}

std::vector<GameObject*> World::FindObjectsWithTag(NameId tag) const {
    std::vector<GameObject*> found;
    FindObjectsWithTag(tag, found);
    return found;
}

size_t World::CountWithTag(NameId tag) const {
    return tag.Id() < tagged_.size() ? tagged_[tag.Id()].Size() : 0;
}

// The count rises when an object enters or leaves the tag's list, so a caller can keep a result
// until the number differs.
uint64_t World::TagChanges(NameId tag) const {
    return tag.Id() < tagChanges_.size() ? tagChanges_[tag.Id()] : 0;
}

bool World::SendToAll(MessageId id, const MessageArg& arg) {
    bool handled = false;
    // Handlers may create objects and make slots_ reallocate, hence the index. Objects put in
    // slots beyond this count miss the message.
    const size_t count = slots_.size();
    for (size_t i = 0; i < count; ++i) {
        if (GameObject* object = slots_[i].object.get()) handled |= object->SendMessage(id, arg);
    }
    return handled;
}

void World::Step(double unscaledSeconds) {
    time_.Advance(unscaledSeconds);
    timers_.Run();
    // A component that goes live during Update or later waits for the next frame's pass here, so
    // its Start still comes before its first Update.
    RunStarts();
    updates_.ForEach([](Component& component) { component.Update(); });
    lateUpdates_.ForEach([](Component& component) { component.LateUpdate(); });
    physics_.Step();
    RunTimedDestroys();
    FlushDestroys();
}

void World::StepFixed(int frames) {
    for (int i = 0; i < frames; ++i) Step(FrameTime::kFixedStep);
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> roots;
    std::copy_if(roots_.begin(), roots_.end(), std::back_inserter(roots),
                 [](const GameObject* root) { return root != nullptr; });
    return roots;
}

void World::OnAttached(Component& component) {
    GameObject& owner = component.Owner();
    if (!owner.activeInHierarchy_) return;
    // Set before the call, so that an activation change made inside Awake does not run Awake
    // again. On an inactive object all this waits for RefreshActivation.
    component.awoken_ = true;
    component.Awake();
    RefreshLiveness(component);
}

// Activation runs parent first, each object's components in order (Awake the first time, then
// OnEnable). Every step re-reads the current state, so handlers that switch objects on or off
// mid-way leave everything consistent.
void World::RefreshActivation(GameObject& object) {
    const bool parentActive = object.parent_ == nullptr || object.parent_->activeInHierarchy_;
    const bool active = object.activeSelf_ && parentActive && !object.dying_;
    // Children depend on this result alone, so an unchanged state ends the walk here.
    if (active == object.activeInHierarchy_) return;
    // Must be written before IndexTag, which refuses objects that are not active.
    object.activeInHierarchy_ = active;
    if (active) {
        IndexTag(object);
    } else {
        UnindexTag(object);
    }
    // The size is read anew each pass because handlers may add components; one added to an active
    // object is already awake and is left as it is.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (object.activeInHierarchy_ && !component.awoken_) {
            component.awoken_ = true;
            component.Awake();
        }
        RefreshLiveness(component);
    }
    for (size_t i = 0; i < object.children_.size(); ++i) RefreshActivation(*object.children_[i]);
}

void World::RefreshLiveness(Component& component) {
    const bool live =
        component.owner_->activeInHierarchy_ && component.enabled_ && component.awoken_;
    if (live == component.live_) return;
    if (live) {
        MakeLive(component);
    } else {
        MakeDormant(component);
    }
}

void World::MakeLive(Component& component) {
    component.live_ = true;
    component.OnEnable();
    // OnEnable may have switched the component off again, and MakeDormant has then already run;
    // listing it now would update a dormant component.
    if (!component.live_) return;
    // Start runs once in a component's life, so a re-enabled one goes straight back to the frame
    // lists.
    if (component.started_) {
        AddToFrameLists(component);
    } else {
        starts_.Add(component);
    }
}

void World::MakeDormant(Component& component) {
    // Cleared before OnDisable runs, so a nested refresh sees the component as dormant already and
    // does not disable it twice.
    component.live_ = false;
    starts_.Remove(component);
    updates_.Remove(component);
    lateUpdates_.Remove(component);
    timers_.CancelOnDisable(&component);
    component.OnDisable();
}

void World::AddToFrameLists(Component& component) {
    if ((component.hooks_ & Component::kHookUpdate) != 0) updates_.Add(component);
    if ((component.hooks_ & Component::kHookLateUpdate) != 0) lateUpdates_.Add(component);
}

void World::RunStarts() {
    starts_.Drain([this](Component& component) {
        component.started_ = true;
        component.Start();
        // Start may have disabled the component, which must then stay off the lists.
        if (component.live_) AddToFrameLists(component);
    });
}

void World::AddRoot(GameObject& object) {
    object.rootSlot_ = static_cast<int32_t>(roots_.size());
    roots_.push_back(&object);
}

void World::RemoveRoot(GameObject& object) {
    if (object.rootSlot_ < 0) return;
    // Leaves a hole so that the other roots keep their order and rootSlot_ numbers. The list is
    // packed once holes exceed half: with 4 entries, the second removal gives 4 <= 4 and waits,
    // the third gives 6 > 4 and packs.
    roots_[static_cast<size_t>(object.rootSlot_)] = nullptr;
    object.rootSlot_ = -1;
    if (++rootHoles_ * 2 <= roots_.size()) return;
    std::erase(roots_, nullptr);
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->rootSlot_ = static_cast<int32_t>(i);
    rootHoles_ = 0;
}

void World::IndexTag(GameObject& object) {
    if (object.tag_.Empty() || !object.activeInHierarchy_) return;
    if (object.tag_.Id() >= tagged_.size()) {
        tagged_.resize(object.tag_.Id() + 1);
        tagChanges_.resize(object.tag_.Id() + 1);
    }
    tagged_[object.tag_.Id()].Add(object);
    ++tagChanges_[object.tag_.Id()];
}

void World::UnindexTag(GameObject& object) {
    // An object that is not indexed, being inactive or untagged, has nothing to remove.
    if (object.tagSlot_ < 0) return;
    tagged_[object.tag_.Id()].Remove(object);
    ++tagChanges_[object.tag_.Id()];
}

void World::AddSprite(SpriteRenderer& sprite) {
    sprite.spriteSlot_ = static_cast<int32_t>(sprites_.size());
    sprites_.push_back(&sprite);
}

void World::RemoveSprite(SpriteRenderer& sprite) {
    if (sprite.spriteSlot_ < 0) return;
    // The last sprite fills the gap, so removal takes constant time but the list keeps no order:
    // taking slot 0 of three moves slot 2 there. spriteSlot_ is cleared last because the sprite
    // removed may itself be the last one.
    SpriteRenderer* last = sprites_.back();
    sprites_[static_cast<size_t>(sprite.spriteSlot_)] = last;
    last->spriteSlot_ = sprite.spriteSlot_;
    sprites_.pop_back();
    sprite.spriteSlot_ = -1;
}

void World::RunTimedDestroys() {
    const double now = time_.TimeSinceStart();
    std::erase_if(timedDestroys_, [this, now](const TimedDestroy& timed) {
        GameObject* object = timed.object.Get();
        if (object == nullptr) return true;
        // The tolerance keeps rounding in the summed time from costing an extra frame: at now 2.0,
        // a due time of 2.0000005 counts as reached and 2.1 does not.
        if (timed.due > now + kTimeEpsilon) return false;
        Destroy(*object);
        return true;
    });
}

// Objects destroyed by OnDestroy handlers of this batch wait for the next frame.
void World::FlushDestroys() {
    // Handlers append to pendingDestroys_ while the batch is walked, so the two must be separate
    // vectors.
    destroyBatch_.swap(pendingDestroys_);
    for (const ObjectRef& ref : destroyBatch_) {
        // The handle is already null when an ancestor earlier in the batch took this object with
        // it.
        if (GameObject* object = ref.Get()) DestroyNow(*object);
    }
    destroyBatch_.clear();
}

void World::DestroyNow(GameObject& object) {
    // Marking the whole tree first keeps handlers from activating any part of it again. OnDisable
    // then runs before OnDestroy, and both still find the parent and children in place; only
    // afterwards is the tree unlinked and freed.
    MarkDying(object);
    RefreshActivation(object);
    CallOnDestroy(object);
    object.DetachFromParent();
    ForgetTree(object);
}

void World::MarkDying(GameObject& object) {
    object.dying_ = true;
    for (GameObject* child : object.children_) MarkDying(*child);
}

void World::CallOnDestroy(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        // A component that never awoke, because its object was never active, gets no OnDestroy.
        if (component.awoken_) component.OnDestroy();
    }
    for (size_t i = 0; i < object.children_.size(); ++i) CallOnDestroy(*object.children_[i]);
}

void World::ForgetTree(GameObject& object) {
    // Children go first, since the list naming them dies with this object. Timers are cancelled
    // while the component addresses they are keyed by are still valid.
    for (GameObject* child : object.children_) ForgetTree(*child);
    for (const auto& component : object.components_) timers_.CancelAll(component.get());
    ObjectSlot& slot = slots_[object.slot_];
    // Raised before the object is deleted, so handles already read null while its destructors run.
    ++slot.generation;
    freeSlots_.push_back(object.slot_);
    --objectCount_;
    slot.object.reset();
}

void World::DestroyAll() {
    // OnDestroy handlers may create or destroy further objects, so passes repeat until none is
    // left. Roots() returns a copy, unaffected by changes to roots_.
    while (objectCount_ > 0) {
        for (GameObject* root : Roots()) Destroy(*root);
        FlushDestroys();
    }
}

}  // namespace gs
