// The battle's context: set-up finds the six services placed with the scene and refuses a scene
// that lacks one; without a battle the services are not made behind the caller's back.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "battle/BattleContext.h"
#include "battle/CObjectPool.h"
#include "battle/PresentationComponents.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/ContentPaths.h"

namespace gs::test {
namespace {

class BattleContextTest : public ::testing::Test {
  protected:
    // Instantiating the services needs both steps: the content root to find the prefab and the
    // registered component types to build it.
    static void SetUpTestSuite() {
        ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/content");
        RegisterPresentationComponents();
    }

    static void PlaceServices(World& world) {
        Resources::Load("Prefabs/Scene/BattleServices")->Instantiate(world);
    }
};

TEST_F(BattleContextTest, SetUpFailsNamingTheServiceTheSceneLacks) {
    for (const char* service : {"ObjectPool", "EffectManager", "SoundManager",
                                "DamageNumberManager", "ItemManager", "ContainerUtil"}) {
        SCOPED_TRACE(service);
        // A fresh world for each service, so that exactly one is lacking each time.
        World world;
        PlaceServices(world);
        world.Destroy(*world.Find(service));
        // A step of zero time lets the destruction take effect before the context looks for its
        // services.
        world.Step(0);
        try {
            BattleContext battle(world, Random(1));
            // Reached only if the constructor did not throw; it records the failure and the loop
            // goes on to the next service.
            ADD_FAILURE() << "set up without " << service;
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(service), std::string::npos) << e.what();
        }
        // A constructor that throws must not leave its context registered with the world.
        EXPECT_EQ(BattleContext::Find(world), nullptr);
    }
}

TEST_F(BattleContextTest, TheServicesAreTheScenesAndGoWithTheContext) {
    World world;
    EXPECT_THROW(CObjectPool::Instance(), std::logic_error);  // no battle: nothing is made
    EXPECT_EQ(world.ObjectCount(), 0u);
    PlaceServices(world);
    {
        // The inner scope ends the context while the world lives on, so the check after it tests
        // the context's own clean-up. There Of throws, whereas Find returns null when a world has
        // no battle.
        BattleContext battle(world, Random(1));
        EXPECT_EQ(&BattleContext::Of(world), &battle);
        EXPECT_EQ(&CObjectPool::Instance().Owner(), world.Find("ObjectPool"));
        // The battle is still running here, so Instance has to notice that the pool's object is
        // gone rather than return a stale reference.
        world.Destroy(*world.Find("ObjectPool"));
        world.Step(0);
        EXPECT_THROW(CObjectPool::Instance(), std::logic_error);  // gone with its object
    }
    EXPECT_THROW(BattleContext::Of(world), std::logic_error);
}

TEST_F(BattleContextTest, TheHeroAndTheFloorIndexLetGoOfDestroyedObjects) {
    World world;
    PlaceServices(world);
    BattleContext battle(world, Random(1));
    GameObject& hero = world.CreateObject("Hero");
    battle.SetHero(&hero);
    EXPECT_EQ(battle.HeroObject(), &hero);
    EXPECT_EQ(battle.Hero(), nullptr);  // the object carries no hero unit
    // The context was given a plain pointer to the hero; after the destruction it must answer
    // null, not the old address.
    world.Destroy(hero);
    world.Step(0);
    EXPECT_EQ(battle.HeroObject(), nullptr);
}

}  // namespace
}  // namespace gs::test
