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
// Broad phase: rows of kRowHeight along y, swept along x, one list per layer. Each box is listed
// in every row it reaches (the lists are kept from pass to pass, so a pass re-sorts an almost
// sorted list and lists again only what changed rows or layer), each row is sorted by the boxes'
// left edges and only boxes of layers that meet whose x ranges overlap in a row are compared, so
// the cost grows with the colliders and the contacts, not with the colliders squared, however
// crowded a floor of a tower gets. A pair is compared only in the first row both reach. New
// contacts are told in the order a sweep along y in registration order finds them (lower box
// first), whatever the rows. A box that is not finite, or whose layer meets no layer, takes part
// in no contact. LastPairChecks() counts the comparisons of the last pass.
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

    // About a floor high: most boxes reach one or two rows.
    static constexpr float kRowHeight = 2.0f;
    // A box reaching more rows is compared with every other box instead of being listed in each.
    static constexpr int32_t kMostRowsListed = 16;

    // A collider's box in the current pass, by the collider's proxy number (kept for as long as
    // it takes part).
    struct Proxy {
        Aabb box;
        BoxCollider2D* collider = nullptr;
        uint64_t life = 0;  // 0: no collider takes part under this number in this pass
        // The box's edges as numbers whose unsigned order is that of the floats (OrderedBits).
        uint32_t leftEdge = 0;
        uint32_t rightEdge = 0;
        uint32_t meets = 0;  // layers this one's layer meets
        uint32_t layerBit = 0;
        int32_t firstRow = 0;
        int32_t lastRow = 0;
        bool trigger = false;
        bool tall = false;     // reaches more than kMostRowsListed rows
        bool refresh = false;  // its entries in the row lists need this pass's box or trigger
        int32_t layer = 0;
        // What the box was worked out from: it stands while these and the life do.
        uint32_t transformVersion = 0;
        Vec2 size;
        Vec2 offset;
        // Its entries already in the row lists stay (those of rows it still reaches).
        bool keepsEntries = false;
        // The rows the row list of listedLayer holds this proxy in, and for which life.
        uint64_t listedLife = 0;
        int32_t listedFirst = 0;
        int32_t listedLast = -1;
        int32_t listedLayer = 0;
    };
    // A proxy listed in one row.
    struct RowEntry {
        uint64_t key;    // the row, then the left edge, as one number that sorts as they do
        uint64_t limit;  // the key of the right edge in the same row: entries below it overlap in x
        uint32_t proxy;
        int32_t firstRow;
        bool trigger;
    };
    // The entries of one layer: by row, then left edge.
    struct LayerRows {
        std::vector<RowEntry> entries;
        std::vector<RowEntry> added;  // this pass's new entries, merged in by FillRows
        // Some proxy listed here moved, left or changed: the list is gone over and re-sorted.
        bool changed = false;
    };
    // Proxies that began to overlap this pass, `lower` the one a sweep along y meets first, with
    // what orders them (bottom edge, then life, of each) held in place for the sort.
    struct NewPair {
        uint32_t lowerBottom;
        uint32_t upperBottom;
        uint64_t lowerLife;
        uint64_t upperLife;
        uint32_t lower;
        uint32_t upper;
    };
    struct Event {
        BoxCollider2D* receiver;
        uint64_t receiverLife;
        BoxCollider2D* other;
        uint64_t otherLife;
    };

    static bool RegisteredEarlier(const BoxCollider2D* a, const BoxCollider2D* b);
    void Register(BoxCollider2D& collider);
    void Unregister(BoxCollider2D& collider);

    static int32_t RowOf(float y);
    static uint64_t KeyOf(int32_t row, uint32_t edge);
    void BuildProxies();
    bool SitsOutAsBefore(const Proxy& proxy, const BoxCollider2D& collider, int layer) const;
    bool StandsAsListed(const Proxy& proxy, const BoxCollider2D& collider, int layer) const;
    void BuildProxy(BoxCollider2D& collider, int layer);
    void ListRows(uint32_t index, Proxy& proxy);
    static bool BoxUpToDate(const Proxy& proxy, const BoxCollider2D& collider);
    static bool MeasureBox(Proxy& proxy, const BoxCollider2D& collider);
    void SitOut(Proxy& proxy);
    void MarkListChanged(const Proxy& proxy);
    static bool ListedAsNow(const Proxy& proxy);
    static RowEntry EntryOf(const Proxy& proxy, uint32_t index, int32_t row);
    void FillRows();
    void FillRows(LayerRows& rows);
    void KeepListedRows(std::vector<RowEntry>& entries) const;
    void SweepRows();
    void SweepLayer(const std::vector<RowEntry>& entries);
    void SweepLayers(const std::vector<RowEntry>& first, const std::vector<RowEntry>& second);
    static size_t SkipRowsBelow(const std::vector<RowEntry>& entries, size_t from, uint64_t key);
    void SweepFrom(const RowEntry& entry, const std::vector<RowEntry>& others, size_t from);
    void Candidate(const RowEntry& a, const RowEntry& b);
    void SweepTall();
    void Compare(uint32_t a, uint32_t b);
    void TouchIfOverlapping(uint32_t a, uint32_t b);
    void Touch(uint32_t a, uint32_t b);
    NewPair PairOf(uint32_t a, uint32_t b) const;
    void PairNewContacts();
    void CollectExits();
    void DeliverExits();
    void DeliverEnters();
    static void Announce(BoxCollider2D& receiver, BoxCollider2D& other);
    static void Send(BoxCollider2D& receiver, BoxCollider2D& other,
                     void (Component::*hook)(BoxCollider2D&));

    std::array<uint32_t, kLayerCount> meet_{};
    std::vector<BoxCollider2D*> colliders_;
    std::vector<Proxy> proxies_;
    std::array<LayerRows, kLayerCount> rows_;
    uint32_t listedLayers_ = 0;  // the layers whose lists have entries
    std::vector<uint32_t> freeProxies_;
    std::vector<uint32_t> tall_;
    std::vector<NewPair> newPairs_;
    std::vector<Event> exits_;
    std::vector<Event> enters_;
    // Contacts held in all the colliders' lists, and those of them this pass found overlapping.
    size_t contactRecords_ = 0;
    size_t seenRecords_ = 0;
    uint64_t nextLife_ = 1;
    uint32_t pass_ = 0;
    size_t lastPairChecks_ = 0;
};

}  // namespace gs
