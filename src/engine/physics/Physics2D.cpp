#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <utility>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"

namespace gs {
Physics2D::Physics2D() { UseLayers(PhysicsLayers::Game()); }

void Physics2D::UseLayers(const PhysicsLayers& layers) {
    for (int layer = 0; layer < kLayerCount; ++layer)
        meet_[static_cast<size_t>(layer)] = layers.MeetMask(layer);
}

void Physics2D::SetLayersMeet(int a, int b, bool meet) {
    auto set = [meet](uint32_t& mask, int bit) {
        mask = meet ? mask | (1u << bit) : mask & ~(1u << bit);
    };
    set(meet_[static_cast<size_t>(a)], b);
    set(meet_[static_cast<size_t>(b)], a);
}

// The list of colliders is in no fixed order (a leaving one is replaced by the last), so every
// result is put in registration order, by the life stamps that rise with it: what the game is
// told never depends on which colliders left before.
bool Physics2D::RegisteredEarlier(const BoxCollider2D* a, const BoxCollider2D* b) {
    return a->life_ < b->life_;
}

void Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask,
                             std::vector<BoxCollider2D*>& out) const {
    const auto first = static_cast<std::ptrdiff_t>(out.size());
    for (BoxCollider2D* collider : colliders_) {
        if (((layerMask >> collider->Owner().Layer()) & 1u) == 0) continue;
        if (collider->WorldBounds().Contains(point)) out.push_back(collider);
    }
    std::sort(out.begin() + first, out.end(), RegisteredEarlier);
}

std::vector<BoxCollider2D*> Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) const {
    std::vector<BoxCollider2D*> hits;
    OverlapPoint(point, layerMask, hits);
    return hits;
}

void Physics2D::Register(BoxCollider2D& collider) {
    collider.life_ = nextLife_++;
    collider.physicsSlot_ = static_cast<int32_t>(colliders_.size());
    colliders_.push_back(&collider);
}

// Partners learn at once that the collider left; the contact lists are moved aside first because
// the exit handlers may switch other colliders off (or this one's object on again).
void Physics2D::Unregister(BoxCollider2D& collider) {
    if (collider.physicsSlot_ < 0) return;
    BoxCollider2D* last = colliders_.back();
    colliders_[static_cast<size_t>(collider.physicsSlot_)] = last;
    last->physicsSlot_ = collider.physicsSlot_;
    colliders_.pop_back();
    collider.physicsSlot_ = -1;
    const uint64_t leftLife = std::exchange(collider.life_, 0);

    std::vector<BoxCollider2D::Contact> contacts = std::move(collider.contacts_);
    collider.contacts_.clear();
    for (const BoxCollider2D::Contact& contact : contacts) {
        BoxCollider2D& partner = *contact.other;
        auto& theirs = partner.contacts_;
        auto back =
            std::find_if(theirs.begin(), theirs.end(), [&](const BoxCollider2D::Contact& c) {
                return c.other == &collider && c.otherLife == leftLife;
            });
        if (back == theirs.end()) continue;
        const bool announced = back->announced;
        theirs.erase(back);
        if (announced) Send(partner, collider, &Component::OnTriggerExit);
    }
    contacts.clear();
    collider.contacts_ = std::move(contacts);  // keeps the capacity for the next life
}

void Physics2D::Step() {
    for (BoxCollider2D* collider : colliders_) {
        for (BoxCollider2D::Contact& contact : collider->contacts_) contact.seen = false;
    }
    BuildProxies();
    Sweep();
    CollectExits();
    DeliverExits();
    DeliverEnters();
}

void Physics2D::BuildProxies() {
    proxies_.clear();
    for (BoxCollider2D* collider : colliders_) {
        const int layer = collider->Owner().Layer();
        proxies_.push_back(
            {collider->WorldBounds(), collider, meet_[static_cast<size_t>(layer)], 1u << layer});
    }
    // Colliders on one line are taken in registration order, so contacts are found and told in
    // an order that does not depend on the history of the list.
    std::sort(proxies_.begin(), proxies_.end(), [](const Proxy& a, const Proxy& b) {
        if (a.box.minY != b.box.minY) return a.box.minY < b.box.minY;
        return RegisteredEarlier(a.collider, b.collider);
    });
}

void Physics2D::Sweep() {
    lastPairChecks_ = 0;
    enters_.clear();
    const size_t count = proxies_.size();
    for (size_t i = 0; i < count; ++i) {
        const Proxy& a = proxies_[i];
        for (size_t j = i + 1; j < count && proxies_[j].box.minY < a.box.maxY; ++j) {
            const Proxy& b = proxies_[j];
            ++lastPairChecks_;
            if ((a.meets & b.layerBit) == 0) continue;
            if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
            if (!a.box.Overlaps(b.box)) continue;
            if (&a.collider->Owner() == &b.collider->Owner()) continue;
            Pair(*a.collider, *b.collider);
        }
    }
}

void Physics2D::Pair(BoxCollider2D& a, BoxCollider2D& b) {
    auto find = [](BoxCollider2D& self, const BoxCollider2D& other) {
        return std::find_if(self.contacts_.begin(), self.contacts_.end(),
                            [&](const BoxCollider2D::Contact& c) { return c.other == &other; });
    };
    if (auto mine = find(a, b); mine != a.contacts_.end()) {
        mine->seen = true;
        find(b, a)->seen = true;
        return;
    }
    a.contacts_.push_back({&b, b.life_, false, true});
    b.contacts_.push_back({&a, a.life_, false, true});
    enters_.push_back({&a, a.life_, &b});
    enters_.push_back({&b, b.life_, &a});
}

void Physics2D::CollectExits() {
    exits_.clear();
    for (BoxCollider2D* collider : colliders_) {
        auto& contacts = collider->contacts_;
        for (size_t i = 0; i < contacts.size();) {
            if (contacts[i].seen) {
                ++i;
                continue;
            }
            if (contacts[i].announced)
                exits_.push_back({collider, collider->life_, contacts[i].other});
            contacts.erase(contacts.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    std::sort(exits_.begin(), exits_.end(), [](const Event& a, const Event& b) {
        if (a.receiver != b.receiver) return RegisteredEarlier(a.receiver, b.receiver);
        return RegisteredEarlier(a.other, b.other);
    });
}

void Physics2D::DeliverExits() {
    for (const Event& exit : exits_) {
        if (exit.receiver->life_ == exit.receiverLife)
            Send(*exit.receiver, *exit.other, &Component::OnTriggerExit);
    }
}

void Physics2D::DeliverEnters() {
    for (const Event& enter : enters_) {
        if (enter.receiver->life_ == enter.receiverLife) Announce(*enter.receiver, *enter.other);
    }
}

// The receiver hears of the contact only if both sides are still in it (a handler run earlier in
// this pass may have switched either off).
void Physics2D::Announce(BoxCollider2D& receiver, BoxCollider2D& other) {
    for (BoxCollider2D::Contact& contact : receiver.contacts_) {
        if (contact.other != &other || contact.otherLife != other.life_ || contact.announced)
            continue;
        contact.announced = true;
        Send(receiver, other, &Component::OnTriggerEnter);
        return;
    }
}

// Every component of the receiver's object hears it, while the object stays active.
void Physics2D::Send(BoxCollider2D& receiver, BoxCollider2D& other,
                     void (Component::*hook)(BoxCollider2D&)) {
    GameObject& object = receiver.Owner();
    const size_t count = object.Components().size();
    for (size_t i = 0; i < count && object.ActiveInHierarchy(); ++i) {
        (object.Components()[i].get()->*hook)(other);
    }
}

}  // namespace gs
