// Shots in the real battle: with archers as the only soldier type bought, the first floor's
// monsters fall to arrows fired from the archers' own template.
#include <gtest/gtest.h>

#include <map>

#include "battle/BattleSceneTest.h"
#include "battle/CBehaviour.h"
#include "battle/CUnitMonster.h"
#include "battle/CUnitPlayer.h"

namespace gs::test {
namespace {

constexpr int kArcherRow = 2;

// Rides on a monster and notes which kind of hit killed it first: a bullet's (with the row of
// the soldier that fired it) or any other.
class BulletKillSpy : public CBehaviour {
  public:
    static inline std::map<const GameObject*, int> killers;  // -2: not a bullet

    void SetDamageByBullet(const CDamageData& packet) override {
        const GameObject* shooter = packet.from.Get();
        const CUnitPlayer* unit =
            shooter != nullptr ? shooter->GetComponent<CUnitPlayer>() : nullptr;
        Note(unit != nullptr ? unit->unitIdx : -1);
    }
    void SetDamage(const CDamageData& /*packet*/) override { Note(kNotABullet); }

    static constexpr int kNotABullet = -2;

  private:
    // Handlers run in component order, so the monster has taken the hit already.
    void Note(int killer) {
        const CUnitMonster* monster = Owner().GetComponent<CUnitMonster>();
        if (monster != nullptr && monster->deadTime == CUnitBase::kDeathTime)
            killers.emplace(&Owner(), killer);
    }
};

class BulletBattle : public BattleSceneTest {
  protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        BulletKillSpy::killers.clear();
    }

    void WatchMonsters() {
        for (GameObject* monster : GetWorld().FindObjectsWithTag("Monster")) {
            if (monster->GetComponent<BulletKillSpy>() == nullptr)
                monster->AddComponent<BulletKillSpy>();
        }
    }
};

TEST_F(BulletBattle, ArchersShootTheFirstFloorsMonstersDead) {
    for (size_t row = 0; row < CCommon::unit.size(); ++row) {
        if (row != kArcherRow) CCommon::unit[row].level = 0;
    }
    EnterBattle(0, enumDifficulty::easy);
    for (int frame = 0; frame < 40 * 30; ++frame) {
        WatchMonsters();
        Step(1);
    }
    int shotDead = 0;  // kills by a shot, every one fired by an archer
    for (const auto& [monster, killer] : BulletKillSpy::killers) {
        if (killer == BulletKillSpy::kNotABullet) continue;
        EXPECT_EQ(killer, kArcherRow);
        shotDead += killer == kArcherRow ? 1 : 0;
    }
    EXPECT_GE(shotDead, 2);
    EXPECT_GT(CCommon::curGold, Decimal::Zero);
}

}  // namespace
}  // namespace gs::test
