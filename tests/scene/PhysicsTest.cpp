/*
 * Builds small worlds of box colliders, advances them in fixed steps and checks which trigger
 * contacts start and end, which side is told and in what order. In the fixture tests, objects
 * write into one shared log; a test steps the world and then drains that log, so an expectation
 * covers just what happened since the previous drain. Contacts start during a step, while
 * switching a side off ends them between steps. Point queries and world bounds are asked for
 * directly, and two crowd tests compare contact counts with a brute-force count over all pairs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "Recorder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/World.h"

namespace gs {
namespace {

using test::AddRecorder;
using test::EventLog;

// The log is shared by every object a test makes through Box, so the order of its lines is the
// order in which the world told the objects, across all of them.
class Triggers : public ::testing::Test {
  protected:
    // The object's name doubles as its recorder label, so a line reads "name.Enter othername". The
    // default size of 1 by 1 reaches 0.5 to each side of the position, which is what the distances
    // in the tests are built on.
    GameObject& Box(const std::string& name, std::string_view layer, Vec3 position,
                    bool trigger = true, Vec2 size = {1, 1}) {
        GameObject& object = world.CreateObject(name);
        object.SetLayer(PhysicsLayers::Game().IndexOf(layer));
        object.SetLocalPosition(position);
        auto& collider = object.AddComponent<BoxCollider2D>();
        collider.isTrigger = trigger;
        collider.size = size;
        // Wiring the recorder switches the object off and back on, so this comes after the layer,
        // position and collider are set and before the first step.
        AddRecorder(object, log, name);
        return object;
    }
    // The trigger lines of the log since the last call.
    EventLog Contacts() {
        EventLog contacts;
        // The recorders log lifecycle hooks such as Awake and Update too. Only the two trigger
        // notes have a space after the hook name, so searching for ".Enter " and ".Exit " leaves
        // the rest out.
        std::copy_if(log.begin(), log.end(), std::back_inserter(contacts),
                     [](const std::string& line) {
                         return line.find(".Enter ") != std::string::npos ||
                                line.find(".Exit ") != std::string::npos;
                     });
        // Drops the lifecycle lines along with the contacts. Tests also call this and ignore the
        // result, just to forget the enters of their set-up step.
        log.clear();
        return contacts;
    }

    // For tests that check which lines appear but not their order; it sorts its own copy.
    static EventLog Sorted(EventLog lines) {
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    // Declared before the world and so destroyed after it: recorders hold a pointer to this log,
    // and a hook that runs while the world is torn down still finds it alive.
    EventLog log;
    World world;
};

TEST_F(Triggers, OverlapStartsAndEndsAContactOnBothSides) {
    GameObject& unit = Box("unit", "Player", {0, 0, 0});
    // Solid, unlike the unit: one trigger in a pair is enough, and both sides are told. The unit
    // covers x -0.5 to 0.5 and the monster 0 to 1, so they share half a unit.
    GameObject& monster = Box("monster", "Monster", {0.5f, 0, 0}, false);
    world.StepFixed();
    EXPECT_EQ(Contacts(), (EventLog{"unit.Enter monster", "monster.Enter unit"}));
    world.StepFixed();
    EXPECT_EQ(Contacts(), EventLog{});       // a lasting contact is reported once
    monster.SetLocalPosition({1.0f, 0, 0});  // edges touching only
    world.StepFixed();
    EXPECT_EQ(Contacts(), (EventLog{"unit.Exit monster", "monster.Exit unit"}));
    // The unit now covers x 1 to 2 and the monster 0.5 to 1.5, so the pair overlaps again and
    // counts as a new contact.
    unit.SetLocalPosition({1.5f, 0, 0});
    world.StepFixed();
    EXPECT_EQ(Contacts(), (EventLog{"unit.Enter monster", "monster.Enter unit"}));
}

// Replays must not depend on which colliders left before: contacts on one line are told in the
// order the colliders were registered.
TEST_F(Triggers, ContactsOnOneLineAreToldInRegistrationOrderWhateverLeftBefore) {
    // Registered first and gone before the first step. If its place were filled by the last
    // collider, u3 would move ahead of u1 and the expected order would break.
    GameObject& early = Box("early", "Player", {9, 0, 0});
    Box("monster", "Monster", {0, 0, 0}, false);
    for (const char* name : {"u1", "u2", "u3"}) Box(name, "Player", {0.2f, 0, 0});
    early.SetActive(false);
    world.StepFixed();
    // Within a pair the collider registered earlier hears first, here the monster, and the pairs
    // follow the order u1, u2, u3. The units share a spot but not a single contact, as players do
    // not meet each other.
    EXPECT_EQ(Contacts(), (EventLog{"monster.Enter u1", "u1.Enter monster", "monster.Enter u2",
                                    "u2.Enter monster", "monster.Enter u3", "u3.Enter monster"}));
}

// Flat boxes whose bottom edges are +0 and -0 stand on one line: registration order decides.
TEST_F(Triggers, BottomEdgesOfPlusAndMinusZeroAreOneLine) {
    // Covers y -1 to 1, so the two boxes of no height at y 0 lie well inside it and still count as
    // overlapping.
    Box("monster", "Monster", {0, 0, 0}, false, {1, 2});
    Box("early", "Player", {0, 0.0f, 0}, true, {1, 0});
    auto& late =
        Box("late", "Player", {0, -0.0f, 0}, true, {1, 0}).RequireComponent<BoxCollider2D>();
    // The position alone is not enough: -0 plus +0 gives +0 in floating point, and only -0 plus -0
    // stays -0. So the offset has to be negative zero as well.
    late.offset = {-0.0f, -0.0f};
    // Guards the set-up. If the sign were lost on the way to the bounds, both boxes would have the
    // same bottom edge bit for bit and the order below would prove nothing.
    ASSERT_TRUE(std::signbit(late.WorldBounds().minY));
    world.StepFixed();
    EXPECT_EQ(Contacts(), (EventLog{"monster.Enter early", "early.Enter monster",
                                    "monster.Enter late", "late.Enter monster"}));
}

TEST_F(Triggers, OnlyLayersThatMeetAndPairsWithATriggerTouch) {
    Box("a", "Monster", {0, 0, 0});
    Box("b", "Monster", {0, 0, 0});         // monsters do not meet monsters
    Box("c", "Default", {0, 0, 0});         // default meets nothing
    Box("d", "Player", {0, 0, 0}, false);   // player meets monster
    Box("e", "Monster", {0, 0, 0}, false);  // two solid boxes: no trigger
    // At x 5 it covers 4.5 to 5.5, clear of the pile at the origin, so its name must not turn up
    // in either list.
    Box("bullet", "PlayerBullet", {5, 0, 0});
    world.StepFixed();
    // Of the five boxes on one spot only a-d and b-d touch. The pair d-e may meet by layer, but
    // neither of them is a trigger.
    EXPECT_EQ(Sorted(Contacts()), (EventLog{"a.Enter d", "b.Enter d", "d.Enter a", "d.Enter b"}));
    world.Physics().SetLayersMeet(PhysicsLayers::Game().IndexOf("Monster"),
                                  PhysicsLayers::Game().IndexOf("Monster"), true);
    world.StepFixed();
    // Once monsters meet monsters, a-b, a-e and b-e start, each having at least one trigger. The
    // contacts with d have lasted since the first step and are not told again.
    EXPECT_EQ(Sorted(Contacts()), (EventLog{"a.Enter b", "a.Enter e", "b.Enter a", "b.Enter e",
                                            "e.Enter a", "e.Enter b"}));
}

TEST_F(Triggers, DeactivatingOneSideEndsItsContactsAtOnce) {
    Box("unit", "Player", {0, 0, 0});
    GameObject& monster = Box("monster", "Monster", {0, 0, 0});
    world.StepFixed();
    Contacts();
    monster.SetActive(false);
    // Checked without a step in between: the exit is told from within SetActive. Only the unit
    // hears it, as the monster is already inactive.
    EXPECT_EQ(Contacts(), (EventLog{"unit.Exit monster"}));
    world.StepFixed();
    // The step must not find the missing pair a second time and repeat the exit.
    EXPECT_EQ(Contacts(), EventLog{});
    monster.SetActive(true);  // back from the pool on the same spot: a new contact
    world.StepFixed();
    EXPECT_EQ(Contacts(), (EventLog{"unit.Enter monster", "monster.Enter unit"}));
}

TEST_F(Triggers, SwitchingAColliderOffAndOnWithinAFrameCountsAsANewContact) {
    Box("unit", "Player", {0, 0, 0});
    GameObject& monster = Box("monster", "Monster", {0, 0, 0});
    world.StepFixed();
    Contacts();
    auto* collider = monster.GetComponent<BoxCollider2D>();
    // No step runs between off and on, so comparing overlaps from step to step would see no
    // change. Switching off has to end the contact itself, and the next step then starts a new
    // one.
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    world.StepFixed();
    EXPECT_EQ(Contacts(),
              (EventLog{"unit.Exit monster", "unit.Enter monster", "monster.Enter unit"}));
}

TEST_F(Triggers, DestroyedSideEndsItsContactsAtTheEndOfTheFrame) {
    Box("unit", "Player", {0, 0, 0});
    GameObject& monster = Box("monster", "Monster", {0, 0, 0});
    world.StepFixed();
    Contacts();
    world.Destroy(monster);
    // Destroy only marks the object. It still counts as present until the frame ends, so nothing
    // is logged yet.
    EXPECT_EQ(Contacts(), EventLog{});
    world.StepFixed();
    EXPECT_EQ(Contacts(), (EventLog{"unit.Exit monster"}));
    // Only the unit's collider remains registered, so the destroyed one left the physics world
    // along with its contact.
    EXPECT_EQ(world.Physics().ColliderCount(), 1u);
}

// A bullet that hides itself on its first hit, like a pooled projectile.
class HideOnHit : public Component {
  public:
    // Runs in the middle of the pass that reports contacts, so the pass has to notice that a
    // collider it is still working on has gone inactive.
    void OnTriggerEnter(BoxCollider2D&) override { Owner().SetActive(false); }
};

TEST_F(Triggers, AHandlerThatHidesItsObjectStopsFurtherContactsOfThatPass) {
    GameObject& bullet = Box("bullet", "PlayerBullet", {0, 0, 0});
    bullet.AddComponent<HideOnHit>();
    Box("m1", "Monster", {0, 0, 0});
    Box("m2", "Monster", {0.1f, 0, 0});
    world.StepFixed();
    // The bullet hears one enter and is gone before either monster hears of it.
    const EventLog contacts = Contacts();
    // No exit is logged either: the monsters were never told of an enter, so they have nothing to
    // be told the end of.
    ASSERT_EQ(contacts.size(), 1u);
    // Either monster may be the first one hit; the test leaves that open.
    EXPECT_TRUE(contacts[0].starts_with("bullet.Enter m")) << contacts[0];
    // The boxes still overlap, but an inactive collider keeps no contacts.
    EXPECT_EQ(bullet.RequireComponent<BoxCollider2D>().ContactCount(), 0u);
}

// Switches another collider off when its own contact ends.
class SwitchOffOnExit : public Component {
  public:
    // Must point at a collider before this component's first contact ends, because the handler
    // uses it directly.
    BoxCollider2D* target = nullptr;
    void OnTriggerExit(BoxCollider2D&) override { target->SetEnabled(false); }
};

TEST_F(Triggers, AColliderSwitchedOffInAnExitHandlerHearsNoQueuedExit) {
    // Two separate pairs, a with b at x 0 and c with d at x 10, far enough apart that the only
    // link between them is the handler added to a below.
    GameObject& a = Box("a", "Player", {0, 0, 0});
    GameObject& b = Box("b", "Monster", {0, 0, 0});
    GameObject& c = Box("c", "Player", {10, 0, 0});
    GameObject& d = Box("d", "Monster", {10, 0, 0});
    a.AddComponent<SwitchOffOnExit>().target = c.GetComponent<BoxCollider2D>();
    world.StepFixed();
    Contacts();
    // Both pairs part in the same step; a hears first and switches c off before c's exit is due.
    b.SetLocalPosition({5, 0, 0});
    d.SetLocalPosition({15, 0, 0});
    world.StepFixed();
    // There is no "c.Exit d": c was off by the time its turn came. Its partner d is still on and
    // hears that the contact is over.
    EXPECT_EQ(Sorted(Contacts()), (EventLog{"a.Exit b", "b.Exit a", "d.Exit c"}));
}

TEST_F(Triggers, LayersSetToMeetMeetBothWaysAndStopBothWays) {
    const int player = PhysicsLayers::Game().IndexOf("Player");
    const int floor = PhysicsLayers::Game().IndexOf("Floor");
    Physics2D& physics = world.Physics();
    // The default has to be "do not meet", or the checks after the change would pass without it
    // having done anything.
    ASSERT_FALSE(physics.LayersMeet(player, floor));
    physics.SetLayersMeet(player, floor, true);
    EXPECT_TRUE(physics.LayersMeet(player, floor));
    EXPECT_TRUE(physics.LayersMeet(floor, player));
    Box("unit", "Player", {0, 0, 0});
    Box("floor", "Floor", {0, 0, 0});
    world.StepFixed();
    EXPECT_EQ(Sorted(Contacts()), (EventLog{"floor.Enter unit", "unit.Enter floor"}));
    // Set with the arguments the other way round than when it was switched on, so this fails if
    // each direction were stored on its own.
    physics.SetLayersMeet(floor, player, false);
    EXPECT_FALSE(physics.LayersMeet(player, floor));
    EXPECT_FALSE(physics.LayersMeet(floor, player));
}

TEST_F(Triggers, PointQueryFindsEveryColliderUnderThePoint) {
    GameObject& floor = Box("floor", "Floor", {0, 0, 0}, false, {5.6f, 1.9f});
    Box("unit", "Player", {1, 0, 0});
    GameObject& hidden = Box("hidden", "Floor", {0, 0, 0});
    hidden.SetActive(false);
    // The floor covers x -2.8 to 2.8 and the unit 0.5 to 1.5. Without a layer mask both are
    // returned.
    EXPECT_EQ(world.Physics().OverlapPoint({1, 0}).size(), 2u);
    // Half of 5.6 by 1.9 is 2.8 by 0.95, so this is exactly the floor's upper right corner. A
    // point on the edge is inside, whereas two boxes that only share an edge do not touch.
    const auto floors =
        world.Physics().OverlapPoint({2.8f, 0.95f}, PhysicsLayers::Game().MaskOf({"Floor"}));
    ASSERT_EQ(floors.size(), 1u);  // the corner itself counts
    EXPECT_EQ(&floors[0]->Owner(), &floor);
    EXPECT_TRUE(world.Physics().OverlapPoint({3, 0}).empty());
}

TEST_F(Triggers, BoundsFollowTheWorldTransform) {
    GameObject& parent = world.CreateObject("parent");
    parent.SetLocalScale({2, 2});
    parent.SetLocalPosition({1, 0, 0});
    GameObject& child = world.CreateObject("child", &parent);
    auto& collider = child.AddComponent<BoxCollider2D>();
    collider.offset = {0.5f, 0};
    // A copy of the bounds at this moment. The parent's scale of 2 applies to offset and size: the
    // centre is 1 + 2 × 0.5 = 2 and the half width 1, giving x 1 to 3.
    const Aabb box = collider.WorldBounds();
    EXPECT_FLOAT_EQ(box.minX, 1.0f);
    EXPECT_FLOAT_EQ(box.maxX, 3.0f);
    EXPECT_FLOAT_EQ(box.minY, -1.0f);
    child.SetLocalRotation(90);
    collider.size = {1, 0.5f};
    // Scaled, the box is 2 by 1, and a quarter turn swaps the sides to 1 by 2. No step ran since
    // the changes, so the bounds come from the current transform. The tolerance absorbs rounding
    // in the rotation.
    const Aabb turned = collider.WorldBounds();
    EXPECT_NEAR(turned.maxX - turned.minX, 1.0f, 1e-5);
    EXPECT_NEAR(turned.maxY - turned.minY, 2.0f, 1e-5);
}

// 3 000 small units over 300 floors 1.9 apart, x within ±2.8: the sweep compares only boxes that
// share a floor band, and finds exactly the overlapping pairs a brute-force check finds.
TEST(TriggerScale, ThreeThousandCollidersCostAboutFloorsTimesCrowdNotNSquared) {
    World world;
    const int player = PhysicsLayers::Game().IndexOf("Player");
    const int monster = PhysicsLayers::Game().IndexOf("Monster");
    std::vector<BoxCollider2D*> colliders;
    for (int floor = 0; floor < 300; ++floor) {
        for (int i = 0; i < 10; ++i) {
            GameObject& unit = world.CreateObject("u");
            unit.SetLayer(i % 2 == 0 ? player : monster);
            // Neighbours stand 0.56 apart and are 0.7 wide, so each overlaps just the next one,
            // which is on the other layer. With a height of 0.6 the units of different floors, 1.9
            // apart, stay clear of each other.
            unit.SetLocalPosition(
                {-2.8f + 0.56f * static_cast<float>(i) + 0.1f * static_cast<float>(floor % 3),
                 static_cast<float>(floor) * 1.9f - 4.75f, 0});
            auto& collider = unit.AddComponent<BoxCollider2D>();
            collider.size = {0.7f, 0.6f};
            collider.isTrigger = true;
            colliders.push_back(&collider);
        }
    }
    world.StepFixed();
    const size_t n = colliders.size();
    // Pairing everyone on a floor takes 45 checks, or 13 500 for 300 floors, which fits under this
    // bound of 30 000. All pairs of the world would be 4 498 500.
    EXPECT_LT(world.Physics().LastPairChecks(), n * 10);
    EXPECT_LT(world.Physics().LastPairChecks() * 100, n * (n - 1) / 2);

    size_t expectedContacts = 0;
    for (size_t a = 0; a < n; ++a) {
        for (size_t b = a + 1; b < n; ++b) {
            // Stands in for the layer table: only players and monsters exist here, and they meet
            // each other but not their own kind.
            const bool meet = colliders[a]->Owner().Layer() != colliders[b]->Owner().Layer();
            if (meet && colliders[a]->WorldBounds().Overlaps(colliders[b]->WorldBounds()))
                ++expectedContacts;
        }
    }
    size_t contacts = 0;
    for (const BoxCollider2D* collider : colliders) contacts += collider->ContactCount();
    // With no overlap at all, the comparison below would hold as 0 = 0 and show nothing.
    EXPECT_GT(expectedContacts, 0u);
    // Each contact is counted by both of its colliders, hence the factor of two.
    EXPECT_EQ(contacts, 2 * expectedContacts);
}

// Brute force: the overlapping pairs of colliders taking part whose layers differ.
size_t OverlappingPairs(const std::vector<BoxCollider2D*>& colliders) {
    size_t pairs = 0;
    for (size_t a = 0; a < colliders.size(); ++a) {
        for (size_t b = a + 1; b < colliders.size(); ++b) {
            const BoxCollider2D& first = *colliders[a];
            const BoxCollider2D& second = *colliders[b];
            // A collider that is switched off has no contacts, though its box may still lie over
            // others.
            if (!first.Enabled() || !second.Enabled()) continue;
            if (first.Owner().Layer() != second.Owner().Layer() &&
                first.WorldBounds().Overlaps(second.WorldBounds()))
                ++pairs;
        }
    }
    return pairs;
}

// 40 units crowding each of 50 floors, walking across it, some switched off and on, one growing
// taller than a floor and back: every pass finds the pairs a brute-force check finds (the lists
// kept from the last pass follow moves, row changes and leaving colliders), and a crowded floor
// costs about its units times their neighbours, not its units squared.
TEST(TriggerScale, CrowdedFloorsKeepExactContactsAsUnitsMoveComeAndGo) {
    World world;
    const int player = PhysicsLayers::Game().IndexOf("Player");
    const int monster = PhysicsLayers::Game().IndexOf("Monster");
    std::vector<BoxCollider2D*> colliders;
    for (int floor = 0; floor < 50; ++floor) {
        for (int i = 0; i < 40; ++i) {
            GameObject& unit = world.CreateObject("u");
            unit.SetLayer(i % 2 == 0 ? player : monster);
            // At 0.14 apart and 0.35 wide a unit overlaps the two next to it on each side. The
            // small height differences, 0.3 at most, give the units of a floor different bottom
            // edges without parting them.
            unit.SetLocalPosition(
                {-2.8f + 0.14f * static_cast<float>(i),
                 static_cast<float>(floor) * 1.9f + 0.05f * static_cast<float>(i % 7), 0});
            auto& collider = unit.AddComponent<BoxCollider2D>();
            collider.size = {0.35f, 0.6f};
            collider.isTrigger = true;
            colliders.push_back(&collider);
        }
    }
    for (int frame = 0; frame < 12; ++frame) {
        for (size_t i = 0; i < colliders.size(); ++i) {
            GameObject& unit = colliders[i]->Owner();
            const Vec3 at = unit.LocalPosition();
            // Even units walk right and odd ones left at three speeds, so units pass each other
            // and their order along x keeps changing.
            const float step = (i % 2 == 0 ? 0.03f : -0.02f) * static_cast<float>(1 + i % 3);
            // Every eleventh unit climbs 0.3 a frame, 3.6 over the run, and so leaves its floor
            // and passes through those above.
            unit.SetLocalPosition({at.x + step, at.y + (i % 11 == 0 ? 0.3f : 0.0f), 0});
            // Frame 3, for example, flips units 3, 16, 29 and so on. This happens between two
            // passes, so what was kept from the last pass names colliders that have since left.
            if (static_cast<int>(i % 13) == frame % 13)
                colliders[i]->SetEnabled(!colliders[i]->Enabled());
        }
        // Unit 100 starts on the third floor. At 40 tall it reaches 20 upwards, past ten floors of
        // 1.9, so boxes far above its own floor must be compared with it, and dropped again one
        // frame later.
        colliders[100]->size = {0.35f, frame % 4 == 1 ? 40.0f : 0.6f};
        world.StepFixed();
        size_t contacts = 0;
        for (const BoxCollider2D* collider : colliders) contacts += collider->ContactCount();
        // Stops at the first frame that differs, since later frames build on the contacts kept
        // from it.
        ASSERT_EQ(contacts, 2 * OverlappingPairs(colliders)) << "frame " << frame;
    }
    EXPECT_LT(world.Physics().LastPairChecks(), colliders.size() * 8);
}

}  // namespace
}  // namespace gs
