/*
 * Checks how prefab templates are loaded, turned into objects and rejected when their content is
 * wrong. A template comes from a content path or from JSON text, and instantiating it in a world
 * gives an object tree whose components and links the tests inspect. Two test components list
 * their fields for a visitor, which matches them by name with the JSON keys; the fixture registers
 * both types before its first test. The error cases share that fixture and only parse, checking
 * where the error points and what it names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ContentError.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/util/Decimal.h"

namespace gs {
namespace {

// The gap before 4 shows that a template gives the enum's value, not its position in the list.
enum class UnitKind { melee = 0, armor = 1, healer = 4 };

// A game-like component with one field of every supported form.
class TestUnit : public Component {
  public:
    // The initial values here and below are what a component keeps when its template does not
    // mention a field.
    int level = 1;
    float speed = 1;
    bool boss = false;
    std::string title = "none";
    Decimal power;
    Vec3 spawn;
    Color tint;
    UnitKind kind = UnitKind::melee;
    std::vector<int> drops;
    PrefabRef bullet;
    std::vector<PrefabRef> effects;
    ObjectRef hpBar;
    // This pointer and the two references around it are all written as an object path in the JSON,
    // relative to the object that holds the component.
    SpriteRenderer* body = nullptr;
    ComponentRef<SpriteRenderer> shadow;
    // What Awake saw, to show fields are set before it.
    int levelAtAwake = 0;

    // The quoted names are the JSON keys, and a key that is not listed here is an error. A new
    // member therefore needs an entry before a template can set it. Each call hands back something
    // callable, which allows the chain.
    void Fields(FieldVisitor& f) override {
        f("level", level)("speed", speed)("boss", boss)("title", title)("power", power);
        f("spawn", spawn)("tint", tint)("kind", kind)("drops", drops)("bullet", bullet);
        f("effects", effects)("hpBar", hpBar)("body", body)("shadow", shadow);
    }
    // Keeps the level as it is at this moment: 12 in the test below if the fields are filled
    // first, 1 if they were filled afterwards.
    void Awake() override { levelAtAwake = level; }
};

// Extends TestUnit's fields, as game classes extend their base.
class TestBoss : public TestUnit {
  public:
    float rage = 0;
    void Fields(FieldVisitor& f) override {
        // Without this call the keys of the base class would be unknown to a TestBoss template.
        TestUnit::Fields(f);
        f("rage", rage);
    }
};

class TemplateTest : public ::testing::Test {
  protected:
    // Googletest runs this once for each suite. TemplateErrors inherits it, so both names are
    // registered again in the same process, and registering has to put up with that.
    static void SetUpTestSuite() {
        ComponentRegistry::Register<TestUnit>("TestUnit");
        ComponentRegistry::Register<TestBoss>("TestBoss");
    }
    // New for every test, unlike the cache behind Resources, which is static and carries templates
    // over from one test to the next.
    World world;
};

TEST_F(TemplateTest, LoadsByPathOnceAndInstantiatesTheTree) {
    PrefabRef prefab = Resources::Load("Prefabs/Test/sprite");
    // The second load must give the very same template, not an equal one read again.
    EXPECT_EQ(Resources::Load("Prefabs/Test/sprite"), prefab);
    GameObject& object = prefab->Instantiate(world);
    EXPECT_EQ(object.Name(), "sprite(Clone)");
    EXPECT_TRUE(object.CompareTag("Player"));
    EXPECT_EQ(object.Layer(), PhysicsLayers::Game().IndexOf("Player"));
    EXPECT_EQ(object.LocalPosition(), (Vec3{1, 2, 3}));
    const auto* sprite = object.GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite, "unit0");
    EXPECT_EQ(sprite->color, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(sprite->sortingOrder, 7);
    EXPECT_TRUE(sprite->flipX);
    const auto* collider = object.GetComponent<BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->isTrigger);
    EXPECT_EQ(collider->size, (Vec2{0.4f, 0.6f}));
    // FindChild also reaches inactive children; the shadow is switched off by the template and
    // still found.
    GameObject* shadow = object.FindChild("Shadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_FALSE(shadow->ActiveSelf());
    EXPECT_EQ(world.Sprites().size(), 1u);  // the shadow's sprite is inactive
}

TEST_F(TemplateTest, InstantiatesAtAWorldPlacementUnderAParent) {
    GameObject& parent = world.CreateObject("Camera");
    parent.SetLocalPosition({10, 0, 0});
    // The position is meant in world space. Under a parent at x 10 the object has to end up at
    // local x -9 to stand at 1.
    GameObject& object =
        Resources::Load("Prefabs/Test/sprite")->Instantiate(world, Vec3{1, 1, 0}, 0, &parent);
    EXPECT_EQ(object.Parent(), &parent);
    EXPECT_EQ(object.Position(), (Vec3{1, 1, 0}));
    // The shadow at the end of this path is inactive, so the default search mode cannot be relied
    // on here.
    EXPECT_EQ(world.Find("Camera/sprite(Clone)/Shadow", FindMode::IncludeInactive),
              object.FindChild("Shadow"));
}

TEST_F(TemplateTest, FolderLoadsInByteOrderOfPaths) {
    std::vector<std::string> paths;
    for (const PrefabRef& prefab : Resources::LoadAll("Prefabs/Test/Folder"))
        paths.push_back(prefab->Path());
    // Subfolders are included, and the whole path is compared byte by byte. An upper case "S"
    // comes before a lower case "a", so Sub/c is ahead of the files next to it.
    EXPECT_EQ(paths, (std::vector<std::string>{"Prefabs/Test/Folder/Sub/c", "Prefabs/Test/Folder/a",
                                               "Prefabs/Test/Folder/b"}));
}

TEST_F(TemplateTest, MissingOrInvalidPathsNameThePath) {
    // Caught by hand because the message has to be looked at, which EXPECT_THROW does not allow.
    // FAIL covers the case that nothing is thrown.
    try {
        Resources::Load("Prefabs/Test/missing");
        FAIL() << "no error";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("Prefabs/Test/missing"), std::string::npos)
            << error.what();
    }
    // A folder that does not exist is an error, not an empty list.
    EXPECT_THROW(Resources::LoadAll("Prefabs/Test/NoSuchFolder"), ContentError);
    // A path that climbs with ".." and one that starts at the root are both refused with the same
    // kind of error as a missing file.
    EXPECT_THROW(Resources::Load("Prefabs/../../secret"), ContentError);
    EXPECT_THROW(Resources::Load("/etc/passwd"), ContentError);
}

TEST_F(TemplateTest, UnloadingDropsOnlyTemplatesNobodyHolds) {
    PrefabRef held = Resources::Load("Prefabs/Test/Folder/b");
    // The returned reference is dropped at once, so from this test nothing but the cache holds
    // this template.
    Resources::Load("Prefabs/Test/Folder/a");
    const size_t before = Resources::CachedCount();
    Resources::UnloadUnused();
    // Earlier tests may have left templates in the cache too, so the test can only say that the
    // count went down, not by how much.
    EXPECT_LT(Resources::CachedCount(), before);
    EXPECT_EQ(Resources::Load("Prefabs/Test/Folder/b"), held);
}

TEST_F(TemplateTest, GameComponentFieldsAreSetBeforeAwake) {
    // The links run ahead of what they name: "body" wants a SpriteRenderer that is listed after
    // the boss, and "Bar/Fill" lies in a child that comes later still. They can be resolved only
    // once the whole tree exists.
    PrefabRef prefab = Prefab::Parse(R"({
        "name": "boss",
        "components": [ { "type": "TestBoss", "fields": {
            "level": 12, "speed": 0.75, "boss": true, "title": "King", "power": "1234.50",
            "spawn": [1, 2], "tint": [0.5, 0.5, 0.5, 0.25], "kind": 4, "drops": [3, 1, 2],
            "bullet": "Prefabs/Test/sprite", "effects": ["Prefabs/Test/Folder/a", null],
            "hpBar": "Bar/Fill", "body": ".", "shadow": "Bar/Fill", "rage": 2.5 } },
          { "type": "SpriteRenderer" } ],
        "children": [ { "name": "Bar", "children": [ { "name": "Fill",
            "components": [ { "type": "SpriteRenderer", "fields": { "sprite": "bar" } } ] } ] } ]
    })",
                                     "Prefabs/Test/inline");
    GameObject& object = prefab->Instantiate(world);
    const auto* boss = object.GetComponent<TestBoss>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->levelAtAwake, 12);
    EXPECT_FLOAT_EQ(boss->speed, 0.75f);
    EXPECT_TRUE(boss->boss);
    EXPECT_EQ(boss->title, "King");
    // Given as a string and kept as a decimal, so the trailing zero survives.
    EXPECT_EQ(boss->power.ToString(), "1234.50");
    // The template gives two numbers, and z stays 0.
    EXPECT_EQ(boss->spawn, (Vec3{1, 2, 0}));
    EXPECT_EQ(boss->tint, (Color{0.5f, 0.5f, 0.5f, 0.25f}));
    EXPECT_EQ(boss->kind, UnitKind::healer);
    EXPECT_EQ(boss->drops, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(boss->bullet, Resources::Load("Prefabs/Test/sprite"));
    ASSERT_EQ(boss->effects.size(), 2u);
    // A null in the list keeps its place as an empty reference, so the size remains 2.
    EXPECT_EQ(boss->effects[1], nullptr);
    GameObject* fill = object.FindChild("Bar/Fill");
    EXPECT_EQ(boss->hpBar.Get(), fill);
    // The path "." means the object itself, and the field's type picks the component on it.
    EXPECT_EQ(boss->body, object.GetComponent<SpriteRenderer>());
    EXPECT_EQ(boss->shadow.Get(), fill->GetComponent<SpriteRenderer>());
    EXPECT_FLOAT_EQ(boss->rage, 2.5f);
    EXPECT_EQ(object.GetComponent<TestUnit>(), boss);  // found through its base type
}

TEST_F(TemplateTest, TemplatesThatLeaveFieldsOutKeepTheConstructorValues) {
    // The JSON has no name, so the template takes the last part of its path, "plain".
    PrefabRef prefab =
        Prefab::Parse(R"({ "components": [ { "type": "TestUnit" } ] })", "Prefabs/Test/plain");
    const auto* unit = prefab->Instantiate(world).GetComponent<TestUnit>();
    EXPECT_EQ(prefab->Name(), "plain");
    EXPECT_EQ(unit->level, 1);
    EXPECT_EQ(unit->title, "none");
}

// One broken template with what its error must say. The place is a JSON pointer, such as
// /components/0/type for the type of the first component.
struct BadTemplate {
    const char* json;
    const char* pointer;  // where the error must point
    const char* mention;  // and what it must name
};

// Googletest finds this by its name and parameter type and uses it to print a case; otherwise it
// would show the struct's raw bytes.
void PrintTo(const BadTemplate& c, std::ostream* os) { *os << c.pointer << " names " << c.mention; }

// Inheriting the fixture brings in the registered test types, which nearly all the cases refer to.
class TemplateErrors : public TemplateTest, public ::testing::WithParamInterface<BadTemplate> {};

TEST_P(TemplateErrors, NameTheFileThePlaceAndTheField) {
    const BadTemplate& bad = GetParam();
    try {
        // Nothing is instantiated here, so even a link to a missing object or prefab has to be
        // noticed while parsing.
        Prefab::Parse(bad.json, "Prefabs/Test/bad");
        FAIL() << "no error for " << bad.json;
    } catch (const ContentError& error) {
        const std::string message = error.what();
        // The path is passed without an extension, and the error adds ".json" to name the actual
        // file.
        EXPECT_EQ(error.File(), "Prefabs/Test/bad.json");
        EXPECT_EQ(error.Where(), bad.pointer) << message;
        EXPECT_NE(message.find(bad.mention), std::string::npos) << message;
    }
}

// Each case holds a single mistake, so the place and the name can belong to nothing else. In the
// list [1, "x"] the pointer goes down to element 1 inside the child. The path "." does lead to an
// object, but one without a SpriteRenderer, which gives a different message from a path leading
// nowhere. The last text is not valid JSON, so there is no tree to point into: the pointer is
// empty and the message gives the line instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateErrors,
    ::testing::Values(
        BadTemplate{R"({ "components": [ { "type": "CNoSuchThing" } ] })", "/components/0/type",
                    "CNoSuchThing"},
        BadTemplate{R"({ "components": [ { "type": "TestUnit", "fields": { "levle": 2 } } ] })",
                    "/components/0/fields/levle", "unknown field \"levle\" of TestUnit"},
        BadTemplate{
            R"({ "components": [ { "type": "TestUnit", "fields": { "speed": "fast" } } ] })",
            "/components/0/fields/speed", "field \"speed\" of TestUnit: expected a number"},
        BadTemplate{R"({ "components": [ { "type": "TestUnit", "fields": { "level": 1.5 } } ] })",
                    "/components/0/fields/level", "whole number"},
        BadTemplate{
            R"({ "children": [ { "name": "x", "components": [ { "type": "TestUnit", "fields": { "drops": [1, "x"] } } ] } ] })",
            "/children/0/components/0/fields/drops/1", "field \"drops\""},
        BadTemplate{
            R"({ "components": [ { "type": "TestUnit", "fields": { "power": "12,5" } } ] })",
            "/components/0/fields/power", "decimal"},
        BadTemplate{
            R"({ "components": [ { "type": "TestUnit", "fields": { "tint": [2, 0, 0] } } ] })",
            "/components/0/fields/tint", "0..1"},
        BadTemplate{
            R"({ "components": [ { "type": "TestUnit", "fields": { "hpBar": "Nope" } } ] })",
            "/components/0/fields/hpBar", "no object at \"Nope\""},
        BadTemplate{R"({ "components": [ { "type": "TestUnit", "fields": { "body": "." } } ] })",
                    "/components/0/fields/body", "no component of the field's type"},
        BadTemplate{
            R"({ "components": [ { "type": "TestUnit", "fields": { "bullet": "Prefabs/Test/missing" } } ] })",
            "/components/0/fields/bullet", "Prefabs/Test/missing"},
        BadTemplate{R"({ "layer": "Water" })", "/layer", "unknown layer"},
        BadTemplate{R"({ "colour": [1, 1, 1] })", "/colour", "unknown key"},
        BadTemplate{R"({ "children": [ { "tag": "x" } ] })", "/children/0", "needs a \"name\""},
        BadTemplate{"{ \"name\": \"x\",\n  \"tag\": }", "", "line 2"}));

}  // namespace
}  // namespace gs
