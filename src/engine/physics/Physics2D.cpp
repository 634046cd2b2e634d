#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"

namespace gs {
namespace {

bool SameBits(Vec2 a, Vec2 b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

// The row half of a row list key (Physics2D::KeyOf).
constexpr uint64_t kRowBits = ~uint64_t{0xFFFFFFFFu};

// The row of key `a` is below that of key `b`.
bool RowBelow(uint64_t a, uint64_t b) { return (a & kRowBits) < (b & kRowBits); }

// The float's bits turned so that unsigned order is the floats' order (negative floats have their
// bits flipped). The float is finite here.
uint32_t OrderedBits(float x) {
    constexpr uint32_t kSign = 0x80000000u;
    const auto bits = std::bit_cast<uint32_t>(x);
    return (bits & kSign) != 0 ? ~bits : bits | kSign;
}

// The ordered bits of a bottom edge, -0 taken as +0: sweeps along y see them as one line.
uint32_t BottomEdgeBits(float minY) { return OrderedBits(minY == 0 ? 0.0f : minY); }

// The row of a row list key.
int32_t RowOfKey(uint64_t key) {
    return static_cast<int32_t>(static_cast<uint32_t>(key >> 32) ^ 0x80000000u);
}

}  // namespace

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
    Proxy& proxy = proxies_[collider.proxy_];
    MarkListChanged(proxy);
    proxy.life = 0;
    proxy.collider = nullptr;
    proxy.keepsEntries = false;
    freeProxies_.push_back(collider.proxy_);
    const uint64_t leftLife = std::exchange(collider.life_, 0);

    std::vector<BoxCollider2D::Contact> contacts = std::move(collider.contacts_);
    collider.contacts_.clear();
    contactRecords_ -= contacts.size();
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
        --contactRecords_;
        if (announced) Send(partner, collider, &Component::OnTriggerExit);
    }
    contacts.clear();
    collider.contacts_ = std::move(contacts);  // keeps the capacity for the next life
}

void Physics2D::Step() {
    ++pass_;
    seenRecords_ = 0;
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
// Within the limits the floor is taken on integers (truncate, then one down below zero).
int32_t Physics2D::RowOf(float y) {
    constexpr double kLimit = 1 << 30;
    const double scaled = static_cast<double>(y) / kRowHeight;
    if (scaled > -kLimit && scaled < kLimit) {
        const auto truncated = static_cast<int32_t>(scaled);
        return static_cast<double>(truncated) > scaled ? truncated - 1 : truncated;
    }
    return static_cast<int32_t>(std::clamp(std::floor(scaled), -kLimit, kLimit));
}

// The row in the high half (turned so that unsigned order is its order), the edge's ordered bits
// in the low half.
uint64_t Physics2D::KeyOf(int32_t row, uint32_t edge) {
    constexpr uint32_t kSign = 0x80000000u;
    return (static_cast<uint64_t>(static_cast<uint32_t>(row) ^ kSign) << 32) | edge;
}

void Physics2D::BuildProxies() {
    for (LayerRows& rows : rows_) rows.added.clear();
    tall_.clear();
    for (BoxCollider2D* collider : colliders_) {
        Proxy& proxy = proxies_[collider->proxy_];
        const int layer = collider->Owner().Layer();
        if (SitsOutAsBefore(proxy, *collider, layer)) continue;
        if (StandsAsListed(proxy, *collider, layer)) {
            proxy.refresh = false;
            proxy.keepsEntries = true;
        } else {
            BuildProxy(*collider, layer);
        }
    }
}

// It sat out the last pass because its layer meets none, and still does: nothing to do.
bool Physics2D::SitsOutAsBefore(const Proxy& proxy, const BoxCollider2D& collider,
                                int layer) const {
    return proxy.meets == 0 && proxy.collider == &collider && proxy.layer == layer &&
           meet_[static_cast<size_t>(layer)] == 0;
}

// Nothing its box, layer or trigger were worked out from changed, and its entries are in the rows
// it reaches: what BuildProxy would leave as it is.
bool Physics2D::StandsAsListed(const Proxy& proxy, const BoxCollider2D& collider, int layer) const {
    return BoxUpToDate(proxy, collider) && proxy.layer == layer &&
           proxy.meets == meet_[static_cast<size_t>(layer)] &&
           proxy.trigger == collider.isTrigger && ListedAsNow(proxy);
}

// A box whose layer meets none is not even worked out; one whose object, size and offset stayed
// as they were keeps its box.
void Physics2D::BuildProxy(BoxCollider2D& collider, int layer) {
    const uint32_t index = collider.proxy_;
    Proxy& proxy = proxies_[index];
    proxy.collider = &collider;
    proxy.meets = meet_[static_cast<size_t>(layer)];
    proxy.layer = layer;
    if (proxy.meets == 0) return SitOut(proxy);
    proxy.refresh = proxy.trigger != collider.isTrigger;
    proxy.trigger = collider.isTrigger;
    proxy.layerBit = 1u << layer;
    if (BoxUpToDate(proxy, collider) && ListedAsNow(proxy)) {
        proxy.keepsEntries = true;  // listed in the rows it reaches, last pass and now
        if (proxy.refresh) MarkListChanged(proxy);
        return;
    }
    MarkListChanged(proxy);
    if (!MeasureBox(proxy, collider)) return SitOut(proxy);
    proxy.refresh = true;
    if (ListedAsNow(proxy) && proxy.listedFirst == proxy.firstRow &&
        proxy.listedLast == proxy.lastRow) {
        proxy.keepsEntries = true;  // moved within the rows it is listed in
        return;
    }
    ListRows(index, proxy);
}

// Its entries stand for this life and layer (those of the rows it still reaches).
bool Physics2D::ListedAsNow(const Proxy& proxy) {
    return !proxy.tall && proxy.listedLife == proxy.life && proxy.listedLayer == proxy.layer;
}

// The list the proxy's entries are in has to be gone over in this pass.
void Physics2D::MarkListChanged(const Proxy& proxy) {
    if (proxy.listedLife != 0) rows_[static_cast<size_t>(proxy.listedLayer)].changed = true;
}

bool Physics2D::BoxUpToDate(const Proxy& proxy, const BoxCollider2D& collider) {
    return proxy.life == collider.life_ &&
           proxy.transformVersion == collider.Owner().TransformVersion() &&
           SameBits(proxy.size, collider.size) && SameBits(proxy.offset, collider.offset);
}

// False for a box that is not finite.
bool Physics2D::MeasureBox(Proxy& proxy, const BoxCollider2D& collider) {
    const Aabb box = collider.WorldBounds();
    if (!std::isfinite(box.minX) || !std::isfinite(box.maxX) || !std::isfinite(box.minY) ||
        !std::isfinite(box.maxY))
        return false;
    const bool sameRows =
        proxy.life == collider.life_ && proxy.box.minY == box.minY && proxy.box.maxY == box.maxY;
    proxy.life = collider.life_;
    proxy.box = box;
    proxy.leftEdge = OrderedBits(box.minX);
    proxy.rightEdge = OrderedBits(box.maxX);
    if (!sameRows) {
        proxy.firstRow = RowOf(box.minY);
        proxy.lastRow = RowOf(box.maxY);
        proxy.tall = proxy.lastRow - proxy.firstRow >= kMostRowsListed;
    }
    proxy.transformVersion = collider.Owner().TransformVersion();
    proxy.size = collider.size;
    proxy.offset = collider.offset;
    return true;
}

// Out of this pass: its entries are dropped and its contacts end.
void Physics2D::SitOut(Proxy& proxy) {
    MarkListChanged(proxy);
    proxy.life = 0;
    proxy.keepsEntries = false;
    proxy.listedLife = 0;
}

// Notes which of the proxy's entries in the row lists stay, and lists it in the rows it reaches
// now and was not listed in (a tall one in none: it is compared with everything).
void Physics2D::ListRows(uint32_t index, Proxy& proxy) {
    proxy.keepsEntries = ListedAsNow(proxy);
    if (proxy.tall) {
        proxy.listedLife = 0;
        tall_.push_back(index);
        return;
    }
    const bool listedAlready = proxy.keepsEntries && proxy.firstRow >= proxy.listedFirst &&
                               proxy.lastRow <= proxy.listedLast;
    if (!listedAlready) {
        std::vector<RowEntry>& added = rows_[static_cast<size_t>(proxy.layer)].added;
        for (int32_t row = proxy.firstRow; row <= proxy.lastRow; ++row) {
            if (!proxy.keepsEntries || row < proxy.listedFirst || row > proxy.listedLast)
                added.push_back(EntryOf(proxy, index, row));
        }
    }
    proxy.listedLife = proxy.life;
    proxy.listedFirst = proxy.firstRow;
    proxy.listedLast = proxy.lastRow;
    proxy.listedLayer = proxy.layer;
}

Physics2D::RowEntry Physics2D::EntryOf(const Proxy& proxy, uint32_t index, int32_t row) {
    return {KeyOf(row, proxy.leftEdge), KeyOf(row, proxy.rightEdge), index, proxy.firstRow,
            proxy.trigger};
}

void Physics2D::FillRows() {
    listedLayers_ = 0;
    for (size_t layer = 0; layer < rows_.size(); ++layer) {
        LayerRows& rows = rows_[layer];
        if (rows.changed || !rows.added.empty()) FillRows(rows);
        rows.changed = false;
        if (!rows.entries.empty()) listedLayers_ |= 1u << layer;
    }
}

void Physics2D::FillRows(LayerRows& rows) {
    std::vector<RowEntry>& entries = rows.entries;
    KeepListedRows(entries);
    // Insertion sort: boxes move little between passes, so few entries move far.
    for (size_t i = 1; i < entries.size(); ++i) {
        if (entries[i - 1].key <= entries[i].key) continue;
        const RowEntry entry = entries[i];
        size_t j = i;
        for (; j > 0 && entry.key < entries[j - 1].key; --j) entries[j] = entries[j - 1];
        entries[j] = entry;
    }
    const auto byKey = [](const RowEntry& a, const RowEntry& b) { return a.key < b.key; };
    std::sort(rows.added.begin(), rows.added.end(), byKey);
    const auto kept = static_cast<std::ptrdiff_t>(entries.size());
    entries.insert(entries.end(), rows.added.begin(), rows.added.end());
    std::inplace_merge(entries.begin(), entries.begin() + kept, entries.end(), byKey);
}

// Drops the entries of proxies that left, turned tall, were listed anew or no longer reach the
// row, and brings the others up to date.
void Physics2D::KeepListedRows(std::vector<RowEntry>& entries) const {
    size_t kept = 0;
    for (const RowEntry& entry : entries) {
        const Proxy& proxy = proxies_[entry.proxy];
        const int32_t row = RowOfKey(entry.key);
        if (!proxy.keepsEntries || row < proxy.firstRow || row > proxy.lastRow) continue;
        entries[kept++] = proxy.refresh ? EntryOf(proxy, entry.proxy, row) : entry;
    }
    entries.resize(kept);
}

// Each pair of listed layers that meet is swept once.
void Physics2D::SweepRows() {
    lastPairChecks_ = 0;
    for (int a = 0; a < kLayerCount; ++a) {
        if (((listedLayers_ >> a) & 1u) == 0) continue;
        const uint32_t partners = meet_[static_cast<size_t>(a)] & listedLayers_;
        if (((partners >> a) & 1u) != 0) SweepLayer(rows_[static_cast<size_t>(a)].entries);
        for (int b = a + 1; b < kLayerCount; ++b) {
            if (((partners >> b) & 1u) != 0)
                SweepLayers(rows_[static_cast<size_t>(a)].entries,
                            rows_[static_cast<size_t>(b)].entries);
        }
    }
}

// One walk over a sorted list: each entry meets the entries after it in its row until their left
// edges pass its right edge.
void Physics2D::SweepLayer(const std::vector<RowEntry>& entries) {
    for (size_t i = 0; i < entries.size(); ++i) SweepFrom(entries[i], entries, i + 1);
}

// Two sorted lists walked together: the entry that comes first meets the other list's entries
// not yet walked past, up to its right edge. Rows of one list that the other does not reach are
// jumped over.
void Physics2D::SweepLayers(const std::vector<RowEntry>& first,
                            const std::vector<RowEntry>& second) {
    size_t i = 0;
    size_t j = 0;
    while (i < first.size() && j < second.size()) {
        if (first[i].key <= second[j].key) {
            if (RowBelow(first[i].key, second[j].key)) {
                i = SkipRowsBelow(first, i, second[j].key);
                continue;
            }
            SweepFrom(first[i++], second, j);
        } else {
            if (RowBelow(second[j].key, first[i].key)) {
                j = SkipRowsBelow(second, j, first[i].key);
                continue;
            }
            SweepFrom(second[j++], first, i);
        }
    }
}

// The first entry after `from` (whose row is below the row of `key`) whose row is not below it:
// entries of lower rows meet nothing at or after `key`. Found by galloping: most jumps are short.
size_t Physics2D::SkipRowsBelow(const std::vector<RowEntry>& entries, size_t from, uint64_t key) {
    const uint64_t rowStart = key & kRowBits;
    size_t below = from;  // an entry known to be below the row
    size_t step = 1;
    while (below + step < entries.size() && entries[below + step].key < rowStart) {
        below += step;
        step *= 2;
    }
    const auto end =
        entries.begin() + static_cast<std::ptrdiff_t>(std::min(below + step, entries.size()));
    const auto found =
        std::partition_point(entries.begin() + static_cast<std::ptrdiff_t>(below) + 1, end,
                             [rowStart](const RowEntry& e) { return e.key < rowStart; });
    return static_cast<size_t>(found - entries.begin());
}

void Physics2D::SweepFrom(const RowEntry& entry, const std::vector<RowEntry>& others, size_t from) {
    for (size_t k = from; k < others.size() && others[k].key < entry.limit; ++k)
        Candidate(entry, others[k]);
}

// Two entries of one row whose x ranges overlap, of layers that meet.
void Physics2D::Candidate(const RowEntry& a, const RowEntry& b) {
    if (std::max(a.firstRow, b.firstRow) != RowOfKey(a.key)) return;
    ++lastPairChecks_;
    if (!a.trigger && !b.trigger) return;
    TouchIfOverlapping(a.proxy, b.proxy);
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
    TouchIfOverlapping(a, b);
}

void Physics2D::TouchIfOverlapping(uint32_t a, uint32_t b) {
    const Proxy& first = proxies_[a];
    const Proxy& second = proxies_[b];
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
        mine->seenPass = pass_;
        find(second, first)->seenPass = pass_;
        seenRecords_ += 2;
        return;
    }
    newPairs_.push_back(PairOf(a, b));
}

// Lower edges first, colliders on one line in registration order: the order does not depend on
// the history of the list.
Physics2D::NewPair Physics2D::PairOf(uint32_t a, uint32_t b) const {
    const Proxy& first = proxies_[a];
    const Proxy& second = proxies_[b];
    const bool firstLower = first.box.minY != second.box.minY ? first.box.minY < second.box.minY
                                                              : first.life < second.life;
    const Proxy& lower = firstLower ? first : second;
    const Proxy& upper = firstLower ? second : first;
    return {BottomEdgeBits(lower.box.minY),
            BottomEdgeBits(upper.box.minY),
            lower.life,
            upper.life,
            firstLower ? a : b,
            firstLower ? b : a};
}

// By the lower proxy's place in the sweep along y, then the upper one's (lives are unique, so a
// bottom edge and a life name one proxy).
void Physics2D::PairNewContacts() {
    std::sort(newPairs_.begin(), newPairs_.end(), [](const NewPair& x, const NewPair& y) {
        if (x.lowerBottom != y.lowerBottom) return x.lowerBottom < y.lowerBottom;
        if (x.lowerLife != y.lowerLife) return x.lowerLife < y.lowerLife;
        if (x.upperBottom != y.upperBottom) return x.upperBottom < y.upperBottom;
        return x.upperLife < y.upperLife;
    });
    enters_.clear();
    for (const NewPair& pair : newPairs_) {
        BoxCollider2D& a = *proxies_[pair.lower].collider;
        BoxCollider2D& b = *proxies_[pair.upper].collider;
        a.contacts_.push_back({&b, b.life_, pass_, false});
        b.contacts_.push_back({&a, a.life_, pass_, false});
        enters_.push_back({&a, a.life_, &b, b.life_});
        enters_.push_back({&b, b.life_, &a, a.life_});
    }
    contactRecords_ += 2 * newPairs_.size();
    seenRecords_ += 2 * newPairs_.size();
    newPairs_.clear();
}

// Only when some contact went unseen in this pass are the lists gone over.
void Physics2D::CollectExits() {
    exits_.clear();
    if (seenRecords_ == contactRecords_) return;
    for (BoxCollider2D* collider : colliders_) {
        auto& contacts = collider->contacts_;
        for (size_t i = 0; i < contacts.size();) {
            if (contacts[i].seenPass == pass_) {
                ++i;
                continue;
            }
            if (contacts[i].announced)
                exits_.push_back(
                    {collider, collider->life_, contacts[i].other, contacts[i].other->life_});
            contacts.erase(contacts.begin() + static_cast<std::ptrdiff_t>(i));
            --contactRecords_;
        }
    }
    std::sort(exits_.begin(), exits_.end(), [](const Event& a, const Event& b) {
        if (a.receiverLife != b.receiverLife) return a.receiverLife < b.receiverLife;
        return a.otherLife < b.otherLife;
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
