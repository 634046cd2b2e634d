// The shipped soldier and monster templates: every one the tables name loads and carries a
// working unit on the right tag and layer with a trigger box.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/UnitTestWorld.h"
#include "engine/resources/ContentError.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"

namespace gs::test {
namespace {

// Takes the template names from the data tables, instantiates each one in the test World and
// checks that the object can take part in a battle. Names are gathered from the tables at run
// time, so a new row is covered without a change here. Two further tests parse a template made in
// memory, to see a bad field refused, and walk a soldier built from a real row.
class UnitTemplates : public UnitTestWorld {
  protected:
    template <class T>
    T& Instantiate(const std::string& path, const char* tag) {
        GameObject& object = Resources::Load(path)->Instantiate(GetWorld());
        EXPECT_EQ(object.Tag(), NameId(tag)) << path;
        // The tag doubles as the layer's name, so one argument serves both checks.
        EXPECT_EQ(object.Layer(), PhysicsLayers::Game().IndexOf(tag)) << path;
        const BoxCollider2D* box = object.GetComponent<BoxCollider2D>();
        EXPECT_TRUE(box != nullptr && box->isTrigger) << path;
        T* unit = object.GetComponent<T>();
        EXPECT_NE(unit, nullptr) << path;
        return *unit;
    }
};

TEST_F(UnitTemplates, EverySoldierRowHasItsTemplate) {
    std::set<enumUnitType> types;
    for (const CUnitData& row : CDataBase::unit()) {
        SCOPED_TRACE(row.prefabFilename);
        CUnitPlayer& unit =
            Instantiate<CUnitPlayer>("Prefabs/Player/" + row.prefabFilename, "Player");
        // A fresh template belongs to no row; the row is given later, as the last argument of
        // SetLevel.
        EXPECT_EQ(unit.unitIdx, -1);
        types.insert(unit.type);
    }
    EXPECT_EQ(types.size(), 5u);  // every unit type is fielded
}

// A soldier template naming a unit type the game does not have is refused when it loads, naming
// the file and the field; the five real types load.
TEST_F(UnitTemplates, UnknownUnitTypeIsRefusedWhenTheTemplateLoads) {
    // Builds the smallest template that reaches the field check, with the type number as its one
    // variable part.
    const auto soldierOfType = [](int type) {
        return R"({"name": "odd", "components": [{"type": "CUnitPlayer", "fields": {"type": )" +
               std::to_string(type) + "}}]}";
    };
    // The values just outside the range 0 to 4 on both sides, and the largest 32-bit integer.
    for (const int type : {-1, 5, 2147483647}) {
        SCOPED_TRACE(type);
        try {
            Prefab::Parse(soldierOfType(type), "Prefabs/Player/odd");
            // Reached only if Parse returns normally. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "no ContentError";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("Prefabs/Player/odd.json"), std::string::npos)
                << e.what();
            // The message's wording and the allowed range are part of the check, so a sixth unit
            // type means changing this text and the loop below.
            EXPECT_NE(std::string(e.what()).find("field \"type\" of CUnitPlayer: expected 0 to 4"),
                      std::string::npos)
                << e.what();
        }
    }
    for (int type = 0; type < 5; ++type) {
        EXPECT_NO_THROW(Prefab::Parse(soldierOfType(type), "Prefabs/Player/odd"));
    }
}

TEST_F(UnitTemplates, EveryMonsterKindOfEveryTowerHasItsTemplate) {
    // A set, so a kind used by several towers is instantiated once. The chest trap is added by
    // name, which covers it whether or not a table lists it.
    std::set<std::string> kinds{"chest_trap"};
    for (const auto& [file, records] : CDataBase::monster()) {
        for (const CMonsterData& record : records) kinds.insert(record.prefabName);
    }
    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        CUnitMonster& unit = Instantiate<CUnitMonster>("Prefabs/Monster/" + kind, "Monster");
        EXPECT_FLOAT_EQ(unit.moveSpeed, 0.7f);
        // Templates leave the boss flag off, so it has to be set on the spawned unit.
        EXPECT_FALSE(unit.isBoss);
    }
}

TEST_F(UnitTemplates, ASpawnedSoldierFromItsTemplateWalksItsFloor) {
    const CPlayerUnit& row = CCommon::unit[0];
    // Spawned far outside the field; SetFloor then moves it to the entry at x = -2.8, so the
    // distance after one second is the row's speed.
    GameObject& object =
        Resources::Load(row.res)->Instantiate(GetWorld(), Vec3{999999, 9999999, 0});
    CUnitPlayer& unit = object.RequireComponent<CUnitPlayer>();
    // The closing 0 is the soldier's row, which is why unitCnt[0] is expected to be 1 at the end.
    unit.SetLevel(row.level, row.power, row.armor, row.maxHP, row.moveSpeed, row.criticalRate,
                  row.criticalDamage, 0);
    unit.SetFloor(1);
    Step(30);
    EXPECT_NEAR(object.Position().x, -2.8f + row.moveSpeed, 1e-3f);
    EXPECT_FLOAT_EQ(object.Position().y, CUnitPlayer::FloorLineY(1));
    EXPECT_EQ(Battle().unitCnt[0], 1);
}

}  // namespace
}  // namespace gs::test
