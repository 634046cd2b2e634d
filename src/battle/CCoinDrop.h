#pragma once
// A dropped coin or gem. It jumps out of the monster with a random sideways speed, falls back to
// the line it was dropped on (small coins bounce lower each time, big coins and gems lie still)
// and is collected by itself 5 to 6 seconds later: gold into CCommon.curGold, a gem into
// CCommon.curGem. Collecting shows the amount in yellow and returns the coin to the pool.
// Frozen while the time scale is 0.
#include "battle/CBehaviour.h"
#include "engine/scene/NameId.h"
#include "engine/util/Decimal.h"

namespace gs {

class CCoinDrop : public CBehaviour {
  public:
    enum class enumCoinType : int { small = 0, big = 1, gem = 2 };

    static inline const NameId kGet{"Get"};
    static constexpr float kInitForce = 0.15f;
    static constexpr float kBounceStop = 0.01f;  // a small coin below this bounce stops sliding
    static constexpr float kWallX = 2.24f;
    static constexpr float kDropZ = -2;
    static constexpr double kCollectDelay = 5;  // plus up to one more second
    static constexpr float kSoundTime = 0.5f;

    enumCoinType type = enumCoinType::small;
    float initForce = kInitForce;
    float curForce = 0;  // upward step per frame
    float deltaX = 0;    // world units per second
    Decimal gold = 0;
    float limitY = 0;  // the ground line: the y it was dropped at
    Vec3 position;

    void Fields(FieldVisitor& fields) override;
    void SetGold(const Decimal& value) override { gold = value; }
    // Collects the coin now (also when the battle ends). Nothing for a coin already collected.
    void Get();

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void Land();
};

}  // namespace gs
