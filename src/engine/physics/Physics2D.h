#pragma once
// 2D trigger contacts and point queries of one World.
//
// Contacts: once per frame, after LateUpdate, every pair of taking-part colliders whose boxes
// overlap, whose layers meet (PhysicsLayers) and of which at least one is a trigger is found.
// A pair that was not in contact before gets OnTriggerEnter on both objects (every component,
// enabled or not, as long as its object is active); a pair that stopped overlapping gets
// OnTriggerExit. Exits are delivered before enters. Colliders on the same object never pair.
// When a collider stops taking part (disabled, object deactivated or destroyed) its partners get
// OnTriggerExit at once; it gets none itself. A collider switched off and on again before the
// next pass counts as a new contact (a pooled bullet reused in place hits again).
//
// Broad phase: sweep and prune along y. Boxes are sorted by their lower edge each pass and only
// boxes whose y ranges overlap are compared, so a tower of floors 1.9 apart costs about
// (colliders × colliders sharing a floor), not colliders squared. LastPairChecks() counts the
// comparisons of the last pass.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics/Aabb.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/Math.h"

namespace gs {

class BoxCollider2D;
class Component;

class Physics2D {
  public:
    // Starts with the game's layer matrix (PhysicsLayers::Game()).
    Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    void UseLayers(const PhysicsLayers& layers);
    void SetLayersMeet(int a, int b, bool meet);
    bool LayersMeet(int a, int b) const { return (meet_[static_cast<size_t>(a)] >> b) & 1u; }

    // Taking-part colliders whose box contains the point (edges included), triggers too, whose
    // layer is in the mask. Appends to `out`.
    void OverlapPoint(Vec2 point, uint32_t layerMask, std::vector<BoxCollider2D*>& out) const;
    std::vector<BoxCollider2D*> OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers) const;

    // The contact pass (World::Step).
    void Step();

    size_t ColliderCount() const { return colliders_.size(); }
    size_t LastPairChecks() const { return lastPairChecks_; }

  private:
    friend class BoxCollider2D;

    struct Proxy {
        Aabb box;
        BoxCollider2D* collider;
        uint32_t meets;  // layers this one's layer meets
        uint32_t layerBit;
    };
    struct Event {
        BoxCollider2D* receiver;
        uint64_t receiverLife;
        BoxCollider2D* other;
    };

    static bool RegisteredEarlier(const BoxCollider2D* a, const BoxCollider2D* b);
    void Register(BoxCollider2D& collider);
    void Unregister(BoxCollider2D& collider);

    void BuildProxies();
    void Sweep();
    void Pair(BoxCollider2D& a, BoxCollider2D& b);
    void CollectExits();
    void DeliverExits();
    void DeliverEnters();
    static void Announce(BoxCollider2D& receiver, BoxCollider2D& other);
    static void Send(BoxCollider2D& receiver, BoxCollider2D& other,
                     void (Component::*hook)(BoxCollider2D&));

    std::array<uint32_t, kLayerCount> meet_{};
    std::vector<BoxCollider2D*> colliders_;
    std::vector<Proxy> proxies_;
    std::vector<Event> exits_;
    std::vector<Event> enters_;
    uint64_t nextLife_ = 1;
    size_t lastPairChecks_ = 0;
};

}  // namespace gs
