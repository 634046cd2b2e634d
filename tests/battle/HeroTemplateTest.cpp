// The shipped hero templates: one for every row of the hero table, each a trigger-boxed player
// unit whose hero id is its row's; the shooting heroes carry their projectile.
#include <gtest/gtest.h>

#include <string>

#include "battle/CUnitHero.h"
#include "battle/HeroComponents.h"
#include "battle/UnitTestWorld.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"

namespace gs::test {
namespace {

class HeroTemplates : public UnitTestWorld {
  protected:
    static void SetUpTestSuite() {
        UnitTestWorld::SetUpTestSuite();
        RegisterHeroComponents();
    }
};

TEST_F(HeroTemplates, EveryHeroRowHasItsTemplate) {
    int shooters = 0;
    for (size_t row = 0; row < CDataBase::hero().size(); ++row) {
        const CHeroData& data = CDataBase::hero()[row];
        SCOPED_TRACE(data.prefabFilename);
        EXPECT_EQ(CCommon::hero[row].unitData.res, "Prefabs/Player/" + data.prefabFilename);
        GameObject& object =
            Resources::Load(CCommon::hero[row].unitData.res)->Instantiate(GetWorld());
        EXPECT_EQ(object.Tag(), NameId("Player"));
        EXPECT_EQ(object.Layer(), PhysicsLayers::Game().IndexOf("Player"));
        EXPECT_EQ(object.LocalScale(), (Vec2{-2, 2}));
        const BoxCollider2D* box = object.GetComponent<BoxCollider2D>();
        EXPECT_TRUE(box != nullptr && box->isTrigger);
        const CUnitHero* hero = object.GetComponent<CUnitHero>();
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->heroID, data.id);
        EXPECT_TRUE(hero->isHero);
        if (hero->type == enumUnitType::bulletFire) {
            ++shooters;
            EXPECT_TRUE(hero->bulletObj);
        }
    }
    EXPECT_EQ(shooters, 2);  // the mage and the gunner
}

}  // namespace
}  // namespace gs::test
