/*
 * These tests pin down how a World finds objects and places them. The UiTree cases share a fixture
 * tree with one inactive layer and look through it by full path, by single name and by component,
 * with and without inactive objects. The Tags case changes tags, activity and existence and reads
 * the tag lists after these changes. The Transform cases check the arithmetic that turns a local
 * placement into a world one and back, and what reparenting does to both.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"

namespace gs {
namespace {

class Label : public Component {};

// UI Root/Camera/GameUI(Clone)/Popups/Seal, with the pop-up layer inactive.
struct UiTree : ::testing::Test {
    World world;
    GameObject& root = world.CreateObject("UI Root");
    GameObject& camera = world.CreateObject("Camera", &root);
    GameObject& gameUi = world.CreateObject("GameUI(Clone)", &camera);
    GameObject& popups = world.CreateObject("Popups", &gameUi);
    GameObject& seal = world.CreateObject("Seal", &popups);
    // Only Popups is switched off itself. Seal keeps its own flag and is inactive through its
    // parent, so the lookups must judge activity by the whole chain.
    void SetUp() override { popups.SetActive(false); }
};

TEST_F(UiTree, FindsActiveObjectsByPathAndInactiveOnlyWhenAsked) {
    EXPECT_EQ(world.Find("UI Root/Camera/GameUI(Clone)"), &gameUi);
    EXPECT_EQ(world.Find("/UI Root/Camera"), &camera);
    EXPECT_EQ(world.Find("UI Root/Camera/GameUI(Clone)/Popups/Seal"), nullptr);
    EXPECT_EQ(world.Find("UI Root/Camera/GameUI(Clone)/Popups/Seal", FindMode::IncludeInactive),
              &seal);
    EXPECT_EQ(world.Find("UI Root/Nothing"), nullptr);
    EXPECT_EQ(world.Find("Camera/GameUI(Clone)"), nullptr);  // a path starts at a root
    EXPECT_EQ(seal.Path(), "UI Root/Camera/GameUI(Clone)/Popups/Seal");
}

TEST_F(UiTree, ChildLookupsIncludeInactiveChildren) {
    EXPECT_EQ(gameUi.FindChild("Popups/Seal"), &seal);
    EXPECT_EQ(root.FindChild("Camera"), &camera);
    // A child path begins at a direct child. Seal lies four levels below the root, so its bare
    // name finds nothing here, unlike in World::Find.
    EXPECT_EQ(root.FindChild("Seal"), nullptr);
    EXPECT_EQ(root.FindChild(""), nullptr);
}

TEST_F(UiTree, SingleNamesAreSearchedInTheWholeScene) {
    EXPECT_EQ(world.Find("GameUI(Clone)"), &gameUi);
    EXPECT_EQ(world.Find("Seal"), nullptr);
    EXPECT_EQ(world.Find("Seal", FindMode::IncludeInactive), &seal);
}

TEST_F(UiTree, SameNamedSiblingsAreAllTried) {
    // The first Camera has no Label below it, so the path is found only if the search goes on to
    // the next sibling of that name.
    GameObject& otherCamera = world.CreateObject("Camera", &root);
    GameObject& label = world.CreateObject("Label", &otherCamera);
    EXPECT_EQ(world.Find("UI Root/Camera/Label"), &label);
}

TEST_F(UiTree, ComponentsInChildren) {
    Label& hidden = seal.AddComponent<Label>();
    EXPECT_EQ(root.GetComponentInChildren<Label>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Label>(true), &hidden);
    std::vector<Label*> all;
    root.GetComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 1u);
}

TEST(Tags, FindOnlyActiveTaggedObjects) {
    World world;
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    GameObject& c = world.CreateObject("c");
    a.SetTag("Player");
    b.SetTag("Player");
    c.SetTag("Monster");
    b.SetActive(false);
    EXPECT_EQ(world.FindObjectsWithTag("Player"), std::vector<GameObject*>{&a});
    EXPECT_EQ(world.FindWithTag("Monster"), &c);
    EXPECT_EQ(world.CountWithTag("Tomb"), 0u);
    // With b active again and c retagged, a, b and c make 3, and the Monster list that c left is
    // empty.
    b.SetActive(true);
    c.SetTag("Player");
    EXPECT_EQ(world.CountWithTag("Player"), 3u);
    EXPECT_EQ(world.FindWithTag("Monster"), nullptr);
    world.Destroy(a);
    // The destruction takes effect in the step, which leaves b and c.
    world.StepFixed();
    EXPECT_EQ(world.CountWithTag("Player"), 2u);
    EXPECT_TRUE(b.CompareTag("Player"));
}

TEST(Transform, WorldPositionFollowsParentsRotationAndScale) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2});
    GameObject& child = world.CreateObject("child", &parent);
    child.SetLocalPosition({1, 0, 1});
    // Scale comes first, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2) and moves by (1, 2) to (1, 4). Depth is only added, 3 + 1 = 4.
    const Vec3 position = child.Position();
    EXPECT_NEAR(position.x, 1, 1e-5);
    EXPECT_NEAR(position.y, 4, 1e-5);
    EXPECT_NEAR(position.z, 4, 1e-5);
    child.SetPosition({0, 0, 0});
    EXPECT_NEAR(child.Position().x, 0, 1e-5);
    EXPECT_NEAR(child.Position().y, 0, 1e-5);
    EXPECT_EQ(child.LossyScale(), (Vec2{2, 2}));
}

TEST(Transform, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    parent.SetLocalPosition({5, 0, 0});
    GameObject& object = world.CreateObject("object");
    object.SetLocalPosition({1, 1, 0});
    // The world position stays at x = 1, so the local one becomes 1 - 5 = -4. Leaving with false
    // then keeps that -4 as the new world x.
    object.SetParent(&parent);
    EXPECT_EQ(object.Position(), (Vec3{1, 1, 0}));
    EXPECT_EQ(object.LocalPosition(), (Vec3{-4, 1, 0}));
    object.SetParent(nullptr, false);
    EXPECT_EQ(object.Position(), (Vec3{-4, 1, 0}));
    // An object can be put neither under itself nor under its own child, since the parent chain
    // would then never end.
    EXPECT_THROW(parent.SetParent(&parent), std::invalid_argument);
    object.SetParent(&parent);
    EXPECT_THROW(parent.SetParent(&object), std::invalid_argument);
}

}  // namespace
}  // namespace gs
