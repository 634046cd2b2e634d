// The shipped projectile templates: every ranged soldier names a straight shot it can fire, and
// the homing, rolling and drain templates the skills and bosses use carry their projectile on the
// right side.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "battle/BulletTestWorld.h"
#include "battle/CGuideBullet.h"
#include "battle/CLifeDrain.h"
#include "battle/CSnowBullet.h"
#include "engine/resources/Prefab.h"

namespace gs::test {
namespace {

class BulletTemplates : public BulletTestWorld {
  protected:
    // The projectile of type T on a fresh copy of the template, on the side's tag and layer with
    // a trigger box and a sprite of the world atlas.
    template <class T>
    T* Projectile(const PrefabRef& res, const char* side) {
        GameObject& object = res->Instantiate(GetWorld());
        EXPECT_EQ(object.Tag(), NameId(side));
        EXPECT_EQ(object.Layer(), PhysicsLayers::Game().IndexOf(side));
        const BoxCollider2D* box = object.GetComponent<BoxCollider2D>();
        EXPECT_TRUE(box != nullptr && box->isTrigger);
        const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>();
        EXPECT_TRUE(sprite != nullptr && WorldSprites().contains(sprite->sprite));
        return object.GetComponent<T>();
    }

    static const nlohmann::json& WorldSprites() {
        static const nlohmann::json sprites = [] {
            std::ifstream file(std::string(GS_SOURCE_DIR) + "/content/art/world.json");
            return nlohmann::json::parse(file).at("sprites");
        }();
        return sprites;
    }
};

TEST_F(BulletTemplates, EveryRangedSoldierFiresAStraightPlayerShot) {
    int ranged = 0;
    for (const CUnitData& row : CDataBase::unit()) {
        const PrefabRef res = Resources::Load("Prefabs/Player/" + row.prefabFilename);
        const CUnitPlayer& soldier = res->Instantiate(GetWorld()).RequireComponent<CUnitPlayer>();
        if (soldier.type != enumUnitType::bulletFire) continue;
        SCOPED_TRACE(row.prefabFilename);
        ++ranged;
        ASSERT_TRUE(soldier.bulletObj);
        const CBullet* bullet = Projectile<CBullet>(soldier.bulletObj, "PlayerBullet");
        ASSERT_NE(bullet, nullptr);
        EXPECT_GT(bullet->speed, 0);
    }
    EXPECT_GE(ranged, 3);
}

TEST_F(BulletTemplates, TheSkillAndBossProjectilesCarryTheirKind) {
    std::string throwPath;
    for (const CSkillData& skill : CDataBase::skill()) {
        if (skill.effectCode == "hero_throw") throwPath = skill.effectPrefabName[4];
    }
    ASSERT_FALSE(throwPath.empty());
    EXPECT_NE(Projectile<CGuideBullet>(Resources::Load(throwPath), "PlayerBullet"), nullptr);
    EXPECT_NE(Projectile<CGuideBullet>(Resources::Load("Prefabs/Eft/EftPrefab_boss_feather"),
                                       "MonsterBullet"),
              nullptr);
    EXPECT_NE(Projectile<CSnowBullet>(Resources::Load(kSnowball), "MonsterBullet"), nullptr);
    GameObject& orb = Resources::Load(kDrainOrb)->Instantiate(GetWorld());
    EXPECT_NE(orb.GetComponent<CLifeDrain>(), nullptr);
}

}  // namespace
}  // namespace gs::test
