#pragma once
// Registers the projectile component types with the template loader, so bullet and drain-orb
// templates can name them ("CBullet", "CGuideBullet", "CSnowBullet", "CLifeDrain"). Idempotent.
namespace gs {

void RegisterProjectileComponents();

}  // namespace gs
