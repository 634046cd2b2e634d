#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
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
    if (freeProxies_.empty()) {
        collider.proxy_ = static_cast<uint32_t>(proxies_.size());
        proxies_.emplace_back();
    } else {
        collider.proxy_ = freeProxies_.back();
        freeProxies_.pop_back();
    }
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
    proxies_[collider.proxy_].life = 0;
    proxies_[collider.proxy_].collider = nullptr;
    freeProxies_.push_back(collider.proxy_);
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
    FillRows();
    SweepRows();
    SweepTall();
    PairNewContacts();
    CollectExits();
    DeliverExits();
    DeliverEnters();
}

// Rows far out (an object parked off stage) are clamped: they only share a row with each other.
int32_t Physics2D::RowOf(float y) {
    constexpr double kLimit = 1 << 30;
    return static_cast<int32_t>(
        std::clamp(std::floor(static_cast<double>(y) / kRowHeight), -kLimit, kLimit));
}

void Physics2D::BuildProxies() {
    for (BoxCollider2D* collider : colliders_) {
        Proxy& proxy = proxies_[collider->proxy_];
        const Aabb box = collider->WorldBounds();
        proxy.collider = collider;
        proxy.life = collider->life_;
        if (!std::isfinite(box.minX) || !std::isfinite(box.maxX) || !std::isfinite(box.minY) ||
            !std::isfinite(box.maxY)) {
            proxy.life = 0;
            continue;
        }
        const int layer = collider->Owner().Layer();
        proxy.box = box;
        proxy.meets = meet_[static_cast<size_t>(layer)];
        proxy.layerBit = 1u << layer;
        proxy.firstRow = RowOf(box.minY);
        proxy.lastRow = RowOf(box.maxY);
        proxy.trigger = collider->isTrigger;
        proxy.tall = proxy.lastRow - proxy.firstRow >= kMostRowsListed;
    }
}

void Physics2D::FillRows() {
    KeepListedRows();
    ListNewRows();
    const auto byRowThenLeft = [](const RowEntry& a, const RowEntry& b) {
        return a.row != b.row ? a.row < b.row : a.minX < b.minX;
    };
    // Insertion sort: boxes move little between passes, so few entries move far.
    for (size_t i = 1; i < rows_.size(); ++i) {
        const RowEntry entry = rows_[i];
        size_t j = i;
        for (; j > 0 && byRowThenLeft(entry, rows_[j - 1]); --j) rows_[j] = rows_[j - 1];
        rows_[j] = entry;
    }
    std::sort(addedRows_.begin(), addedRows_.end(), byRowThenLeft);
    const auto kept = static_cast<std::ptrdiff_t>(rows_.size());
    rows_.insert(rows_.end(), addedRows_.begin(), addedRows_.end());
    std::inplace_merge(rows_.begin(), rows_.begin() + kept, rows_.end(), byRowThenLeft);
}

// Drops the entries of proxies that left, turned tall or no longer reach the row, and brings
// the left edges of the others up to date.
void Physics2D::KeepListedRows() {
    size_t kept = 0;
    for (const RowEntry& entry : rows_) {
        const Proxy& proxy = proxies_[entry.proxy];
        if (proxy.life == 0 || proxy.tall || proxy.listedLife != proxy.life ||
            entry.row < proxy.firstRow || entry.row > proxy.lastRow)
            continue;
        rows_[kept++] = {entry.row, proxy.box.minX, entry.proxy};
    }
    rows_.resize(kept);
}

// Lists each proxy in the rows it reaches now and was not listed in, and notes tall ones.
void Physics2D::ListNewRows() {
    addedRows_.clear();
    tall_.clear();
    for (uint32_t index = 0; index < proxies_.size(); ++index) {
        Proxy& proxy = proxies_[index];
        if (proxy.life == 0 || proxy.tall) proxy.listedLife = 0;  // its entries were dropped
        if (proxy.life == 0) continue;
        if (proxy.tall) {
            tall_.push_back(index);
            continue;
        }
        const bool listed = proxy.listedLife == proxy.life;
        for (int32_t row = proxy.firstRow; row <= proxy.lastRow; ++row) {
            if (!listed || row < proxy.listedFirst || row > proxy.listedLast)
                addedRows_.push_back({row, proxy.box.minX, index});
        }
        proxy.listedLife = proxy.life;
        proxy.listedFirst = proxy.firstRow;
        proxy.listedLast = proxy.lastRow;
    }
}

void Physics2D::SweepRows() {
    lastPairChecks_ = 0;
    for (size_t begin = 0; begin < rows_.size();) {
        size_t end = begin + 1;
        while (end < rows_.size() && rows_[end].row == rows_[begin].row) ++end;
        SweepRow(begin, end);
        begin = end;
    }
}

void Physics2D::SweepRow(size_t begin, size_t end) {
    const int32_t row = rows_[begin].row;
    for (size_t i = begin; i < end; ++i) {
        const uint32_t a = rows_[i].proxy;
        const float right = proxies_[a].box.maxX;
        for (size_t j = i + 1; j < end && rows_[j].minX < right; ++j) {
            const uint32_t b = rows_[j].proxy;
            if (std::max(proxies_[a].firstRow, proxies_[b].firstRow) != row) continue;
            Compare(a, b);
        }
    }
}

void Physics2D::SweepTall() {
    for (const uint32_t tall : tall_) {
        for (uint32_t other = 0; other < proxies_.size(); ++other) {
            if (other == tall || proxies_[other].life == 0 ||
                (proxies_[other].tall && other < tall))
                continue;
            Compare(tall, other);
        }
    }
}

void Physics2D::Compare(uint32_t a, uint32_t b) {
    ++lastPairChecks_;
    const Proxy& first = proxies_[a];
    const Proxy& second = proxies_[b];
    if ((first.meets & second.layerBit) == 0) return;
    if (!first.trigger && !second.trigger) return;
    if (!first.box.Overlaps(second.box)) return;
    if (&first.collider->Owner() == &second.collider->Owner()) return;
    Touch(a, b);
}

void Physics2D::Touch(uint32_t a, uint32_t b) {
    BoxCollider2D& first = *proxies_[a].collider;
    BoxCollider2D& second = *proxies_[b].collider;
    auto find = [](BoxCollider2D& self, const BoxCollider2D& other) {
        return std::find_if(self.contacts_.begin(), self.contacts_.end(),
                            [&](const BoxCollider2D::Contact& c) { return c.other == &other; });
    };
    if (auto mine = find(first, second); mine != first.contacts_.end()) {
        mine->seen = true;
        find(second, first)->seen = true;
        return;
    }
    newPairs_.push_back(SweptEarlier(a, b) ? NewPair{a, b} : NewPair{b, a});
}

// Lower edges first, colliders on one line in registration order: the order does not depend on
// the history of the list.
bool Physics2D::SweptEarlier(uint32_t a, uint32_t b) const {
    const Proxy& first = proxies_[a];
    const Proxy& second = proxies_[b];
    if (first.box.minY != second.box.minY) return first.box.minY < second.box.minY;
    return first.life < second.life;
}

void Physics2D::PairNewContacts() {
    std::sort(newPairs_.begin(), newPairs_.end(), [this](const NewPair& x, const NewPair& y) {
        if (x.lower != y.lower) return SweptEarlier(x.lower, y.lower);
        return SweptEarlier(x.upper, y.upper);
    });
    enters_.clear();
    for (const NewPair& pair : newPairs_) {
        BoxCollider2D& a = *proxies_[pair.lower].collider;
        BoxCollider2D& b = *proxies_[pair.upper].collider;
        a.contacts_.push_back({&b, b.life_, false, true});
        b.contacts_.push_back({&a, a.life_, false, true});
        enters_.push_back({&a, a.life_, &b});
        enters_.push_back({&b, b.life_, &a});
    }
    newPairs_.clear();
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
