// The contact pass against a brute-force model over many random frames: every enter and exit, in
// order, while boxes move (themselves or through their parents), resize, turn, scale, change
// layer and trigger, leave and come back, are destroyed and made anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/World.h"

namespace gs {
namespace {

using test::EventLog;

// What the contact pass promises, computed the slow way: every pair compared every pass.
class ContactModel {
  public:
    // Entries are never removed, so an index names the same collider for the whole run, and
    // partners can hold plain indices.
    struct Entry {
        BoxCollider2D* collider = nullptr;
        std::string name;              // its object's (the collider may be destroyed)
        uint64_t life = 0;             // 0 while not taking part
        std::vector<size_t> partners;  // in the order the contacts began
        bool gone = false;             // its object was destroyed
    };

    // A new entry has life 0 and takes no part until the next Poll. The name is copied, because
    // Leave may still need it when the collider no longer exists.
    size_t Add(BoxCollider2D& collider) {
        Entry& entry = entries_.emplace_back();
        entry.collider = &collider;
        entry.name = collider.Owner().Name();
        return entries_.size() - 1;
    }
    // Called after the world has destroyed the object. Leave works on the entries alone and does
    // not follow the collider pointer, which dangles by then.
    void Forget(size_t index) {
        Leave(index);
        entries_[index].gone = true;
    }

    // Notes colliders that began or stopped taking part; a leaving one's partners hear at once.
    void Poll() {
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& entry = entries_[i];
            // This has to come before the collider is touched, since a gone entry's pointer is no
            // longer valid.
            if (entry.gone) continue;
            const bool taking = entry.collider->IsActiveAndEnabled();
            // Coming back gives a new, higher number. A collider that left with life 3 while the
            // counter stands at 80 returns as 80 and ranks as the newest in ties.
            if (taking && entry.life == 0) entry.life = nextLife_++;
            if (!taking && entry.life != 0) Leave(i);
        }
    }

    // Works in fixed stages: find the touching pairs, tell the exits, then the enters. Events are
    // collected and sorted before any are told, because the order of the log lines is part of what
    // is compared.
    void Pass(const Physics2D& physics) {
        std::vector<std::pair<size_t, size_t>> found;
        for (size_t a = 0; a < entries_.size(); ++a) {
            for (size_t b = a + 1; b < entries_.size(); ++b) {
                if (Touching(physics, a, b)) found.emplace_back(a, b);
            }
        }
        std::vector<std::pair<size_t, size_t>> exits;
        // A contact is in both partner lists, so an ended one is collected twice, once for each
        // receiver.
        for (size_t a = 0; a < entries_.size(); ++a) {
            for (const size_t b : entries_[a].partners) {
                // The found pairs have the lower index first, so a contact seen from the other
                // side, such as (5, 2), must be turned into (2, 5) to match.
                const std::pair<size_t, size_t> pair = std::minmax(a, b);
                if (std::find(found.begin(), found.end(), pair) == found.end())
                    exits.emplace_back(a, b);
            }
        }
        // Exits go by the receiver's life, then the other's. If lives 4 and 9 part, 4 hears of it
        // first, and 9 hears only after all other receivers with lives below 9.
        std::sort(exits.begin(), exits.end(), [this](auto x, auto y) {
            return std::pair(Life(x.first), Life(x.second)) <
                   std::pair(Life(y.first), Life(y.second));
        });
        for (const auto& [receiver, other] : exits) {
            // The lists may shrink only now, since the loop that collected the exits was still
            // walking through them.
            std::erase(entries_[receiver].partners, other);
            Tell(receiver, "Exit", other);
        }
        std::vector<std::pair<size_t, size_t>> enters;
        for (const auto& [a, b] : found) {
            // Partner lists are kept symmetric, so looking at one side is enough to know that the
            // contact is not new.
            if (std::ranges::count(entries_[a].partners, b) != 0) continue;
            enters.push_back(SweptEarlier(a, b) ? std::pair(a, b) : std::pair(b, a));
        }
        // New contacts are ordered by their lower box and then by their upper one, both in sweep
        // order.
        std::sort(enters.begin(), enters.end(), [this](auto x, auto y) {
            if (x.first != y.first) return SweptEarlier(x.first, y.first);
            return SweptEarlier(x.second, y.second);
        });
        for (const auto& [lower, upper] : enters) {
            // The order of these additions matters later: Leave tells the partners in the order in
            // which their contacts began.
            entries_[lower].partners.push_back(upper);
            entries_[upper].partners.push_back(lower);
            Tell(lower, "Enter", upper);
            Tell(upper, "Enter", lower);
        }
    }

    EventLog TakeLog() { return std::exchange(log_, {}); }

  private:
    uint64_t Life(size_t index) const { return entries_[index].life; }

    static bool Finite(const Aabb& box) {
        return std::isfinite(box.minX) && std::isfinite(box.minY) && std::isfinite(box.maxX) &&
               std::isfinite(box.maxY);
    }

    bool Touching(const Physics2D& physics, size_t a, size_t b) const {
        const Entry& x = entries_[a];
        const Entry& y = entries_[b];
        // This check must stay first. A destroyed collider has life 0, and the lines below would
        // follow its pointer.
        if (x.life == 0 || y.life == 0) return false;
        const BoxCollider2D& first = *x.collider;
        const BoxCollider2D& second = *y.collider;
        // Two colliders on one object never make a contact with each other, however much they
        // overlap.
        if (&first.Owner() == &second.Owner()) return false;
        if (!physics.LayersMeet(first.Owner().Layer(), second.Owner().Layer())) return false;
        // At least one of the two has to be a trigger for the pair to count.
        if (!first.isTrigger && !second.isTrigger) return false;
        const Aabb boxA = first.WorldBounds();
        const Aabb boxB = second.WorldBounds();
        // A box at a NaN position is dropped here, while one at 1e30 is still finite and compared
        // like the others.
        return Finite(boxA) && Finite(boxB) && boxA.Overlaps(boxB);
    }

    // Orders boxes by their lower edge, and by life when the edges are equal, so no two boxes
    // taking part tie. Pass uses it only on pairs that Touching accepted, so neither edge is NaN,
    // which would break the sort.
    bool SweptEarlier(size_t a, size_t b) const {
        const float minA = entries_[a].collider->WorldBounds().minY;
        const float minB = entries_[b].collider->WorldBounds().minY;
        if (minA != minB) return minA < minB;
        return Life(a) < Life(b);
    }

    // The partners are told in the order in which their contacts began, and the leaving collider
    // itself hears nothing. Calling this for one that has already left changes nothing, since its
    // list is empty.
    void Leave(size_t index) {
        Entry& entry = entries_[index];
        for (const size_t partner : entry.partners) {
            std::erase(entries_[partner].partners, index);
            Tell(partner, "Exit", index);
        }
        entry.partners.clear();
        entry.life = 0;
    }

    // The text must match the recorders' contact lines exactly, as the two logs are compared as
    // strings.
    void Tell(size_t receiver, const char* what, size_t other) {
        log_.push_back(entries_[receiver].name + "." + what + " " + entries_[other].name);
    }

    std::vector<Entry> entries_;
    std::vector<std::string> log_;
    uint64_t nextLife_ = 1;
};

// A world of boxes on a few crowded floors, some under moving parents, changed at random.
class RandomFloors {
  public:
    explicit RandomFloors(uint32_t seed) : random_(seed) {
        for (int i = 0; i < 4; ++i) {
            GameObject& parent = world_.CreateObject("p" + std::to_string(i));
            parent.SetLocalPosition({Coordinate(), Height(), 0});
            parents_.push_back(&parent);
        }
        // The boxes come after the parents, because MakeBox picks from the finished list of four.
        for (int i = 0; i < 70; ++i) MakeBox();
    }

    void Frame() {
        const int changes = Pick(1, 12);
        for (int i = 0; i < changes; ++i) {
            Change();
            // Polling after each single change matters: a box disabled and enabled again within
            // one frame would look unchanged at the end, though its partners were told of an exit.
            model_.Poll();
        }
        // Nothing moves during the frame itself: the model can look before the step destroys.
        model_.Pass(world_.Physics());
        // The world runs its own contact pass in this step and then destroys what was marked. The
        // model therefore forgets the box only afterwards, which puts those exits behind the ones
        // from the pass.
        world_.StepFixed();
        if (pendingDestroy_ >= 0) model_.Forget(static_cast<size_t>(pendingDestroy_));
        pendingDestroy_ = -1;
        model_.Poll();
    }

    // The recorders log their lifecycle hooks too, so only the contact lines are picked out. The
    // whole log is cleared, so each frame is compared by itself.
    EventLog Actual() {
        EventLog contacts;
        for (const std::string& line : log_) {
            if (line.find(".Enter ") != std::string::npos ||
                line.find(".Exit ") != std::string::npos)
                contacts.push_back(line);
        }
        log_.clear();
        return contacts;
    }
    EventLog Expected() { return model_.TakeLog(); }
    World& GetWorld() { return world_; }

  private:
    // Both ends are included. The standard does not fix how the distribution maps numbers, so the
    // same seed may give other scenes with another standard library.
    int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    // On a quarter grid, so edges often touch exactly and boxes share lower edges.
    float Coordinate() { return static_cast<float>(Pick(-12, 12)) * 0.25f; }
    // Heights spread over several rows of the broad phase, some rows left empty.
    float Height() { return static_cast<float>(Pick(-40, 40)) * 0.25f; }
    Vec2 Size() {
        return {static_cast<float>(Pick(1, 6)) * 0.25f, static_cast<float>(Pick(1, 8)) * 0.25f};
    }

    void MakeBox() {
        GameObject* parent = Pick(0, 2) == 0 ? parents_[static_cast<size_t>(Pick(0, 3))] : nullptr;
        // The running number keeps names unique, so a log line points to one object. Two colliders
        // on the same object do share its name.
        GameObject& object = world_.CreateObject("o" + std::to_string(made_++), parent);
        object.SetLayer(Layer());
        object.SetLocalPosition({Coordinate(), Height(), 0});
        test::AddRecorder(object, log_, object.Name());
        // About one object in six gets two colliders, which brings the rule about colliders of one
        // owner into play.
        const int colliders = Pick(0, 5) == 0 ? 2 : 1;
        for (int i = 0; i < colliders; ++i) {
            auto& collider = object.AddComponent<BoxCollider2D>();
            collider.size = Size();
            collider.isTrigger = Pick(0, 3) != 0;
            // This list and the model's entries grow together and never shrink, so an index here
            // is also the model's index. Frame relies on that when it passes pendingDestroy_ to
            // Forget.
            boxes_.push_back(&collider);
            model_.Add(collider);
            model_.Poll();
        }
    }

    int Layer() {
        static const int kLayers[] = {PhysicsLayers::Game().IndexOf("Player"),
                                      PhysicsLayers::Game().IndexOf("Monster"),
                                      PhysicsLayers::Game().IndexOf("PlayerBullet"),
                                      PhysicsLayers::Game().IndexOf("Default")};
        return kLayers[Pick(0, 3)];
    }

    void Change() {
        const size_t index = static_cast<size_t>(Pick(0, static_cast<int>(boxes_.size()) - 1));
        BoxCollider2D* box = boxes_[index];
        // The slot of a destroyed box stays in the list as null to keep the indices steady, so a
        // pick may hit one and change nothing.
        if (box == nullptr) return;
        GameObject& object = box->Owner();
        GameObject& parent = *parents_[static_cast<size_t>(Pick(0, 3))];
        switch (Pick(0, 13)) {
            // Three of the fourteen draws are small moves, at most 0.75 sideways and 0.3 up or
            // down, so contacts tend to begin and end gradually.
            case 0:
            case 1:
            case 2: {
                const Vec3 at = object.LocalPosition();
                // Fetches back boxes that case 12 sent to NaN or 1e30, from where small steps
                // would never return.
                if (!std::isfinite(at.x) || std::abs(at.x) > 100) {
                    object.SetLocalPosition({Coordinate(), Height(), 0});
                    break;
                }
                object.SetLocalPosition(
                    {at.x + Coordinate() * 0.25f, at.y + Coordinate() * 0.1f, 0});
                break;
            }
            case 3:
                parent.SetLocalPosition({Coordinate(), Height(), 0});
                break;
            case 4:
                // This reaches all boxes under the parent at once; -2 mirrors them as well as
                // doubling their width.
                parent.SetLocalScale({Pick(0, 1) == 0 ? 1.0f : -2.0f, 1.5f});
                break;
            case 5:
                object.SetLocalRotation(Pick(0, 1) == 0 ? 0.0f : 90.0f);
                break;
            case 6:
                // One resize in seven makes a box 30 high, more than the whole range of 20 that
                // Height covers, so it spans many rows of the broad phase.
                box->size = Pick(0, 6) == 0 ? Vec2{0.5f, 30.0f} : Size();
                break;
            case 7:
                box->offset = {Coordinate() * 0.5f, Coordinate() * 0.5f};
                break;
            case 8:
                box->isTrigger = !box->isTrigger;
                break;
            case 9:
                object.SetLayer(Layer());
                break;
            case 10:
                box->SetEnabled(!box->Enabled());
                break;
            case 11:
                // The second draw decides whether the box keeps its world placement or its local
                // one, in which case it may jump.
                object.SetParent(Pick(0, 1) == 0 ? nullptr : &parent, Pick(0, 1) == 0);
                break;
            case 12:
                object.SetLocalPosition(
                    {Pick(0, 1) == 0 ? std::numeric_limits<float>::quiet_NaN() : 1e30f, 0, 0});
                break;
            default:
                Destroy(object);
                break;
        }
    }

    // One destruction a frame at most, so the order of its partners' exits is known.
    void Destroy(GameObject& object) {
        // Two components mean the recorder and a single collider. An object with two colliders
        // would need two entries forgotten, but pendingDestroy_ holds only one index.
        if (pendingDestroy_ >= 0 || object.Components().size() != 2) return;
        const auto found =
            std::find(boxes_.begin(), boxes_.end(), object.GetComponent<BoxCollider2D>());
        pendingDestroy_ = static_cast<int>(found - boxes_.begin());
        *found = nullptr;
        // The object stays until the step ends, so it still takes part in this frame's contact
        // pass, in the world and in the model alike.
        world_.Destroy(object);
        // The replacement keeps the floors crowded. It has to come after the last use of found,
        // because adding to boxes_ can invalidate the iterator.
        MakeBox();
    }

    std::mt19937 random_;
    EventLog log_;  // before the world: its recorders write to it while it goes
    World world_;
    ContactModel model_;
    std::vector<GameObject*> parents_;
    std::vector<BoxCollider2D*> boxes_;
    int made_ = 0;
    // An index into boxes_, or -1 while no destruction is waiting.
    int pendingDestroy_ = -1;
};

TEST(ContactReference, EveryPassTellsWhatABruteForceModelTellsInTheSameOrder) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        RandomFloors floors(seed);
        size_t events = 0;
        for (int frame = 0; frame < 300; ++frame) {
            floors.Frame();
            const EventLog actual = floors.Actual();
            // Stops at the first difference, since the frames after it would mostly repeat the
            // same disagreement.
            ASSERT_EQ(actual, floors.Expected()) << "seed " << seed << " frame " << frame;
            events += actual.size();
        }
        // Guards against an empty success: two silent logs would match as well, so a run must
        // bring more than one contact event a frame on average.
        EXPECT_GT(events, 300u) << "seed " << seed;
    }
}

}  // namespace
}  // namespace gs
