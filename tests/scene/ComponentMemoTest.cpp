#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/ComponentMemo.h"
#include "engine/scene/World.h"

namespace gs {
namespace {

class Unit : public Component {};
class Soldier : public Unit {};
class Monster : public Unit {};

struct ComponentMemoTest : ::testing::Test {
    World world;
    ComponentMemo<Unit> memo;
    std::vector<Unit*> found;

    // What a GetComponent scan of the tag's objects finds, and what the memo gives.
    void ExpectSameAsScan() {
        const std::vector<GameObject*> objects = world.FindObjectsWithTag("Unit");
        memo.Fill(objects, found);
        ASSERT_EQ(found.size(), objects.size());
        for (size_t i = 0; i < objects.size(); ++i)
            EXPECT_EQ(found[i], objects[i]->GetComponent<Unit>()) << "object " << i;
    }
    template <class T>
    GameObject& Make() {
        GameObject& object = world.CreateObject("unit");
        object.SetTag("Unit");
        object.AddComponent<T>();
        return object;
    }
    void FlushDestroys() { world.StepFixed(); }
};

// Destroyed objects whose slots new objects of another kind take, objects leaving and coming
// back (to the end of the list), and an object that gains its first unit later.
TEST_F(ComponentMemoTest, GivesWhatAScanFindsAsTheListChanges) {
    std::vector<GameObject*> made;
    for (int i = 0; i < 12; ++i) made.push_back(i % 2 == 0 ? &Make<Soldier>() : &Make<Monster>());
    GameObject& bare = world.CreateObject("bare");
    bare.SetTag("Unit");
    ExpectSameAsScan();

    for (int i : {1, 2, 3, 7}) world.Destroy(*made[static_cast<size_t>(i)]);
    FlushDestroys();
    for (int i = 0; i < 4; ++i) Make<Monster>();  // into the freed slots
    ExpectSameAsScan();

    made[0]->SetActive(false);
    made[4]->SetActive(false);
    ExpectSameAsScan();
    made[4]->SetActive(true);
    made[0]->SetActive(true);
    bare.AddComponent<Soldier>();
    ExpectSameAsScan();
    EXPECT_NE(found.back(), nullptr);
}

}  // namespace
}  // namespace gs
