#pragma once
// A projectile that carries one hit from its shooter to the first thing it touches: the straight
// shots of ranged soldiers and the hero, and the base of the homing and rolling shots. A straight
// shot flies at `speed` along its shooter's facing and leaves the field past x = +-4.2. On contact
// it hands its packet to the touched object and goes back to the pool, unless it pierces; a splash
// shot also strikes the units of the other side around the point of impact.
//
// Bullets are pooled: Init sets one up for every shot and clears the modifiers, which the shooter
// then sets again (SetPierce, SetPush, SetSplash).
#include "battle/CBehaviour.h"
#include "battle/CDamageData.h"
#include "engine/scene/Math.h"
#include "engine/scene/ObjectRef.h"
#include "engine/util/Decimal.h"

namespace gs {

class BoxCollider2D;

class CBullet : public CBehaviour {
  public:
    static constexpr float kFieldBound = 4.2f;   // |x| beyond which a straight shot is gone
    static constexpr float kSplashRange = 2.0f;  // reach of a splash around the impact
    static constexpr float kDrawScale = 1.5f;

    Decimal damage;
    Decimal level;
    float criticalRate = 0;
    Decimal criticalDamage;
    float direction = 1;  // the shooter's facing, +1 or -1
    ObjectRef shooter;
    bool isPierce = false;  // survives its hits
    bool isPush = false;    // the packet asks for knock-back
    bool isSplash = false;
    Decimal splashRate;  // factor applied once more for every unit the splash reaches
    bool isPlayer = true;
    float speed = 15;  // world units per second of a self-moving shot
    CDamageData damageData;

    void Fields(FieldVisitor& fields) override;

    // Sets up a shot: shooter, stats and side (collision layer and tag), the drawing facing, and
    // the flight (along the facing at `speed` when autoMove, else still: a subclass moves it).
    virtual void Init(GameObject* _shooter, const Decimal& _level, const Decimal& _damage,
                      float _direction, bool _isPlayer, float cr, const Decimal& cd, bool autoMove);
    void SetPierce() { isPierce = true; }
    void SetPush() { isPush = true; }
    void SetSplash(const Decimal& _splashRate);

    // The flight velocity Init gave, world units per second.
    Vec2 Velocity() const { return velocity_; }

  protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(BoxCollider2D& other) override;

    // Moves the bullet and stretches its box back over the path of this frame, so a long frame
    // (a hitch, a fast game speed) cannot carry it past a target without a contact.
    void MoveBy(Vec3 step);

  private:
    void Splash();
    void RestoreBox();

    Vec2 velocity_;
    BoxCollider2D* collider_ = nullptr;
    Vec2 boxSize_{1, 1};  // the template's box, before any stretching
    Vec2 boxOffset_;
};

}  // namespace gs
