/*
 * Checks the per-frame cache between battle code and the engine's search by tag. The first request
 * for a tag in a frame asks the engine, and repeated requests reuse that answer until a new frame
 * or a change to the objects makes it stale. Lists of units by tag and by floor must agree with
 * the same world. The tests therefore build objects, step a frame, and then compare both the
 * contents and the number of engine searches.
 */
#include <algorithm>

#include "PresentationTestWorld.h"
#include "battle/CContainerUtil.h"
#include "battle/CUnitBase.h"

namespace gs::test {
namespace {

const NameId kPlayer{"Player"};
const NameId kMonster{"Monster"};

class TagCacheTest : public PresentationTestWorld {
  protected:
    GameObject& Tagged(NameId tag, const std::string& name) {
        GameObject& object = world().CreateObject(name);
        object.SetTag(tag);
        return object;
    }
    CUnitBase& Unit(NameId tag, int floor) {
        CUnitBase& unit = Tagged(tag, "unit").AddComponent<CUnitBase>();
        unit.curFloor = floor;
        return unit;
    }
    // Orders by address, because the cache promises no order. The list is taken by value, so
    // sorting leaves the cached one untouched.
    static std::vector<GameObject*> Sorted(std::vector<GameObject*> objects) {
        std::sort(objects.begin(), objects.end());
        return objects;
    }
};

TEST_F(TagCacheTest, AsksTheEngineOncePerFrameAndListsTheTaggedObjects) {
    GameObject& a = Tagged(kMonster, "a");
    GameObject& b = Tagged(kMonster, "b");
    Tagged(kPlayer, "p");
    Tagged(kMonster, "asleep").SetActive(false);
    Step();

    // The counter keeps running, so the test compares against its value here instead of against
    // zero.
    const uint64_t before = CContainerUtil::EngineLookups();
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Sorted(CContainerUtil::FindGameObjectsWithTag(kMonster)), Sorted({&a, &b}));
    }
    EXPECT_EQ(CContainerUtil::EngineLookups(), before + 1);

    Step();
    CContainerUtil::FindGameObjectsWithTag(kMonster);
    CContainerUtil::FindGameObjectsWithTag(kMonster);
    // Two searches in all for 52 requests: one for the 50 in the first frame and one for the two
    // in the next.
    EXPECT_EQ(CContainerUtil::EngineLookups(), before + 2);
}

TEST_F(TagCacheTest, UnitListsFollowTheObjectListWithEmptyEntriesForOthers) {
    CUnitBase& unit = Unit(kMonster, 1);
    GameObject& plain = Tagged(kMonster, "plain");
    Step();
    // Both lists are held by reference at once, so asking for the units must not disturb the
    // object list. Equal indexes belong to the same object, and one without a unit keeps its place
    // as a null entry.
    const auto& objects = CContainerUtil::FindGameObjectsWithTag(kMonster);
    const auto& units = CContainerUtil::GetUnitBaseWithTag(kMonster);
    ASSERT_EQ(units.size(), objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(units[i], objects[i] == &plain ? nullptr : &unit);
    }
}

TEST_F(TagCacheTest, ChangesWithinTheFrameAreSeenAndEarlierListsStayReadable) {
    GameObject& first = Tagged(kMonster, "first");
    GameObject& second = Tagged(kMonster, "second");
    Step();
    const auto& held = CContainerUtil::FindGameObjectsWithTag(kMonster);
    size_t walked = 0;
    for (GameObject* object : held) {
        ++walked;
        // Switching an object off makes the cached answer stale, and the request below builds a
        // new one during the walk. The list being walked must keep its two entries, or the loop
        // would run over changed storage.
        if (object == &first) first.SetActive(false);
        EXPECT_FALSE(CContainerUtil::FindGameObjectsWithTag(kMonster).empty());
    }
    EXPECT_EQ(walked, 2u);
    EXPECT_EQ(CContainerUtil::FindGameObjectsWithTag(kMonster), std::vector<GameObject*>{&second});
}

TEST_F(TagCacheTest, ObjectsDestroyedAtTheEndOfAFrameAreNotListedAfterIt) {
    Tagged(kMonster, "keep");
    GameObject& doomed = Tagged(kMonster, "doomed");
    Unit(kPlayer, 1);
    CUnitBase& doomedUnit = Unit(kPlayer, 1);
    Step();
    // These requests fill the caches before the objects are destroyed, so an entry kept too long
    // would point to a dead object afterwards.
    EXPECT_EQ(CContainerUtil::FindGameObjectsWithTag(kMonster).size(), 2u);
    // A number selects the overload that lists players by floor, while a NameId selects the one by
    // tag.
    EXPECT_EQ(CContainerUtil::GetUnitBaseWithTag(1).size(), 2u);
    world().Destroy(doomed);
    world().Destroy(doomedUnit.Owner());
    Step();
    // Looked up between two frames, after the objects went away.
    for (GameObject* object : CContainerUtil::FindGameObjectsWithTag(kMonster))
        EXPECT_EQ(object->Name(), "keep");
    EXPECT_EQ(CContainerUtil::FindGameObjectsWithTag(kMonster).size(), 1u);
    EXPECT_EQ(CContainerUtil::GetUnitBaseWithTag(1).size(), 1u);
}

TEST_F(TagCacheTest, FloorIndexHoldsLivePlayersByFloor) {
    CUnitBase& one = Unit(kPlayer, 1);
    CUnitBase& alsoOne = Unit(kPlayer, 1);
    CUnitBase& two = Unit(kPlayer, 2);
    CUnitBase& dying = Unit(kPlayer, 1);
    Unit(kMonster, 1);
    Tagged(kPlayer, "no unit");
    Step();
    // Set before the first floor request, so the index is built while this unit is already dying
    // and has to leave it out.
    dying.deadTime = 0.5f;

    std::vector<CUnitBase*> floorOne = CContainerUtil::GetUnitBaseWithTag(1);
    std::sort(floorOne.begin(), floorOne.end());
    std::vector<CUnitBase*> expected{&one, &alsoOne};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(floorOne, expected);
    EXPECT_EQ(CContainerUtil::GetUnitBaseWithTag(2), std::vector<CUnitBase*>{&two});
    // A floor without players gives an empty list, so callers can loop over it without a check.
    EXPECT_TRUE(CContainerUtil::GetUnitBaseWithTag(3).empty());
}

}  // namespace
}  // namespace gs::test
