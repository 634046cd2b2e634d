#pragma once
// The coins and gems the battle collects fly from where they lay into the HUD's gold and gem
// counters, and every arrival makes the counter's icon bounce. It only shows what happened: each
// coin credited its own value when it was collected.
//
// A coin is seen as collected when an object tagged "Gold" that was active in the last frame is
// inactive now (collecting returns it to the pool). Flights run on real time, so they finish
// while the battle is frozen.
#include <string>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class CHudCoinFlight : public Component {
  public:
    ObjectRef goldIcon, gemIcon;  // the counters' icons the drops fly to
    std::string coinSprite = "coin";
    std::string gemSprite = "gem";
    float flightTime = 0.65f;  // real seconds from the ground to the counter
    float arcHeight = 160;     // design pixels the path bows upward
    float iconSize = 44;       // design pixels at the start; they shrink on the way
    int maxFlights = 24;       // more collected at once fly no coin
    float bounceTime = 0.18f;  // the counter icon's bounce on each arrival

    void Fields(FieldVisitor& fields) override;
    // Flights in the air now.
    size_t FlyingCount() const;

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    struct Watched {
        ObjectRef coin;
        bool gem = false;
        Vec3 lastPosition;  // world position in the last frame it was active
    };
    struct Flight {
        ObjectRef sprite;
        PointF from;
        bool gem = false;
        float age = 0;
    };
    struct Bounce {
        ObjectRef icon;
        Vec2 restScale{1, 1};
        float left = 0;
    };

    void LaunchCollected();
    void WatchNewDrops();
    void Launch(const Watched& drop);
    GameObject& FreeSprite();
    void Fly(float seconds);
    void Land(const Flight& flight);
    void RunBounce(Bounce& bounce, float seconds) const;
    // Where a world point shows, in this object's space; false without a main camera or UI root.
    bool ToLocal(Vec3 world, PointF& local) const;
    PointF TargetOf(bool gem) const;

    std::vector<Watched> watched_;
    std::vector<Flight> flights_;
    std::vector<ObjectRef> sprites_;
    std::vector<GameObject*> found_;
    std::vector<const GameObject*> known_;  // the watched drops, sorted (kept to spare allocations)
    Bounce goldBounce_, gemBounce_;
};

}  // namespace gs
